/*
 * Fills report templates held in a QTextDocument. When a template comes in, trackMarkers records
 * the known words as cursor selections, which move along as the text around them changes; later
 * calls look a word up with find and put text, pictures or table rows there. Table rows are queued
 * and inserted in batches by writePendingRows, so methods that depend on the current text write
 * the queue out first. Between beginBuild and endBuild the changes form one edit block, which
 * outsideBuild closes for a moment around whole-document operations. The document is held by
 * reference and must outlive the object, whose destructor may still write rows.
 */
#include "reports/common/ReportText.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include "platform/richtext/RtfReader.h"
#include "platform/text/Ansi.h"

namespace reports {

namespace {

QString reportString(const std::string& text) {
    QString s = platform::fromAnsi(text);
    // The pair goes first; otherwise "\r\n" would turn into two line breaks. "a\r\nb\rc" becomes
    // "a\nb\nc", and each "\n" starts a new paragraph when the text is inserted.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QTextCursor endOf(QTextDocument& doc) {
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    return c;
}

// The format of the word's first character.
QTextCharFormat formatAt(const QTextCursor& word) {
    QTextCursor c(word.document());
    // A cursor reports the format of the character before it, so it must stand one past the word's
    // start: for a word at 10, position 11 reads character 10.
    c.setPosition(word.selectionStart() + 1);
    return c.charFormat();
}

// Pictures of a template read on its own go along with its text.
void copyPictures(const QTextDocument& from, QTextDocument& to) {
    for (QTextBlock b = from.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QUrl name(f.toImageFormat().name());
            // The text holds just the picture's name; the image itself is a resource of the
            // document and has to be added to the other one under the same name.
            const QVariant image = from.resource(QTextDocument::ImageResource, name);
            if (image.isValid())
                to.addResource(QTextDocument::ImageResource, name, image);
        }
}

// Copies the blocks and tables of a frame (or a table cell) at the cursor,
// the first block into the one the cursor stands in. Tables are made as they
// are met, so that the copy can be worked on within the running edit; a
// frame that is no table cannot be made so (false, the copy left part done).
template <class Frame> bool copyInto(QTextCursor& out, const Frame& frame, std::vector<QTextTable*>& tables) {
    // True while the cursor stands in a block that is already there and still unused, as at the
    // start of a frame or after a table.
    bool intoCurrent = true;
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            const auto* table = qobject_cast<QTextTable*>(child);
            if (!table)
                return false;
            QTextTable* copy = out.insertTable(table->rows(), table->columns(), table->format());
            // The table is listed before its cells are copied, so an outer table stands ahead of
            // those nested in it. trackMarkers relies on this order.
            tables.push_back(copy);
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    // A merged cell is returned for every grid place it covers and is copied just
                    // at its top left one. If it spans columns 1 and 2, the place at column 2
                    // reports column 1 and is passed over.
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                        copy->mergeCells(r, c, cell.rowSpan(), cell.columnSpan());
                    // Fetched after the merge, so that it is the merged cell that gets the format
                    // and the text.
                    QTextTableCell target = copy->cellAt(r, c);
                    target.setFormat(cell.format());
                    QTextCursor in = target.firstCursorPosition();
                    if (!copyInto(in, cell, tables))
                        return false;
                }
            // The block after the table is there already.
            out = copy->lastCursorPosition();
            out.movePosition(QTextCursor::NextBlock);
            // The next block of the source takes over this one; inserting another would leave an
            // empty line under the table.
            intoCurrent = true;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (intoCurrent) {
            out.setBlockFormat(block.blockFormat());
            out.setBlockCharFormat(block.charFormat());
        } else {
            out.insertBlock(block.blockFormat(), block.charFormat());
        }
        intoCurrent = false;
        for (auto f = block.begin(); !f.atEnd(); ++f) {
            const QTextFragment fragment = f.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Equal pictures side by side share one fragment with one character for each, so a
            // fragment of length 3 inserts three pictures.
            if (format.isImageFormat())
                for (qsizetype i = 0; i < fragment.length(); ++i)
                    out.insertImage(format.toImageFormat());
            else
                out.insertText(fragment.text(), format);
        }
    }
    return true;
}

} // namespace

// Just these words become markers; a placeholder missing here stays plain text in the report, so a
// new one in reportTemplates needs an entry here too. The order does not matter, as trackMarkers
// sorts what it finds by position.
const std::vector<std::string_view>& ReportText::vocabulary() {
    static const std::vector<std::string_view> words = {
        "CNAME",     "CREF",    "CNOTE",       "CADDRESS",  "CSNOTE",   "RPTNOTE",   "GTOTAL",
        "DISCP",     "DTOTAL",  "FTOTAL",      "GTOT",      "DTOT",     "FTOT",      "EXTOT",
        "ETOT",      "PTOT",    "LBTOT",       "GLTOT",     "BBDESC",   "BBTOT",     "DDESC",
        "TYPE",      "TOTUWIN", "MaterialEnd", "LabourEnd", "GlassEnd", "ExtMatEnd", "ExtraMaterialEnd",
        "WindowEnd", "UVEnd",   "LABEL",       "WOPIC",
    };
    return words;
}

ReportText::ReportText(QTextDocument& document) : m_doc(document) {}

// Rows queued by the last calls would be lost without this.
ReportText::~ReportText() {
    writePendingRows();
}

QTextDocument& ReportText::document() const {
    writePendingRows();
    return m_doc;
}

// Const because readers such as markerCount and document() need the queued rows in the text as
// well. That is why the queue can change in a const method and the const is cast away for the
// insertion.
void ReportText::writePendingRows() const {
    if (m_pending.rows.empty())
        return;
    auto* self = const_cast<ReportText*>(this);
    // The queue is emptied before the rows go in, so a call that comes back here finds nothing to
    // write twice.
    PendingRows pending = std::move(m_pending);
    m_pending = {};
    // When the marker is no longer in the text, its rows are dropped.
    if (const Marker* m = self->find(pending.marker, pending.which))
        self->insertRows(*m, pending.rows);
}

// Calls are not counted: a second beginBuild changes nothing and a single endBuild closes the
// build.
void ReportText::beginBuild() {
    writePendingRows();
    if (m_building)
        return;
    beginEdit();
}

void ReportText::endBuild() {
    writePendingRows();
    if (!m_building)
        return;
    // Each line is shaped once, when the text is laid out, and drawn from
    // that on screen and on every printed page.
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
    // Closing the edit block sets off the layout, so the caches have to be on before this.
    endEdit();
}

// The edit block belongs to the document, so changes through other cursors join it. The cursor is
// kept in a member because endEdit has to close the block that was opened here.
void ReportText::beginEdit() {
    m_build = QTextCursor(&m_doc);
    m_build.beginEditBlock();
    m_building = true;
}

void ReportText::endEdit() {
    m_build.endEditBlock();
    m_building = false;
}

// Runs `insert` with the edit block closed and opens a new one if a build was running. The state
// is noted first because endEdit resets m_building. Queued rows are written before the block
// closes, so they still belong to it.
template <class Insert> void ReportText::outsideBuild(Insert insert) {
    const bool building = m_building;
    writePendingRows();
    if (building)
        endEdit();
    insert();
    if (building)
        beginEdit();
}

void ReportText::clear() {
    // Rows left in the queue could otherwise land in the next template, at a marker of the same
    // name.
    writePendingRows();
    m_markers.clear();
    outsideBuild([this] { m_doc.clear(); });
}

// Replaces the whole text. A failed read leaves an empty document without markers, as whatever was
// read in part is cleared.
bool ReportText::loadTemplate(const std::string& path) {
    writePendingRows();
    m_markers.clear();
    bool ok = false;
    outsideBuild([&] {
        ok = richtext::readRtfFile(path, m_doc).ok;
        if (!ok)
            m_doc.clear();
    });
    trackMarkers(0);
    return ok;
}

bool ReportText::appendTemplate(const std::string& path) {
    // The file is read into a document of its own, so a failed read leaves the report as it is.
    QTextDocument copy;
    if (!richtext::readRtfFile(path, copy).ok)
        return false;
    appendTemplate(copy);
    return true;
}

void ReportText::appendTemplate(const QTextDocument& source) {
    writePendingRows();
    copyPictures(source, m_doc);
    QTextCursor end = endOf(m_doc);
    // The copy begins here, in the last paragraph of the text so far. The position serves to undo
    // a copy left half done and to search for markers in the new part alone.
    const int from = end.position();
    // Copied piece by piece, the template joins the build's one edit: no
    // layout of the text so far for every copy.
    std::vector<QTextTable*> tables;
    // When the source has a frame that is no table, the part copied so far is taken out and the
    // template goes in as one fragment, outside the edit block.
    if (!copyInto(end, *source.rootFrame(), tables)) {
        QTextCursor part(&m_doc);
        part.setPosition(from);
        part.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        part.removeSelectedText();
        // These tables went with the removed text, so their pointers must not reach trackMarkers.
        tables.clear();
        outsideBuild([&] { endOf(m_doc).insertFragment(QTextDocumentFragment(&source)); });
    }
    // Starting at `from` keeps markers of earlier templates from being recorded twice.
    trackMarkers(from, -1, tables);
}

void ReportText::setTemplate(const QTextDocument& source) {
    writePendingRows();
    clear();
    outsideBuild([&] {
        copyPictures(source, m_doc);
        QTextCursor(&m_doc).insertFragment(QTextDocumentFragment(&source));
    });
    trackMarkers(0);
}

// The table noted when the marker was recorded comes first; a marker without one asks its cursor.
// Null means the word stands outside a table.
QTextTable* ReportText::tableOf(const Marker& marker) {
    return marker.table ? marker.table.data() : marker.cursor.currentTable();
}

// Records the vocabulary's words between `from` and `to`, where a negative `to` means the end of
// the text. `copied` holds tables whose markers are to remember them.
void ReportText::trackMarkers(int from, int to, const std::vector<QTextTable*>& copied) {
    const QTextDocument::FindFlags flags = QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively;
    std::vector<Marker> found;
    for (std::string_view word : vocabulary()) {
        const QString w = QString::fromLatin1(word.data(), qsizetype(word.size()));
        QTextCursor at(&m_doc);
        at.setPosition(from);
        for (;;) {
            // The search goes on from the end of the previous hit, so no word is found twice.
            // Whole words are asked for, so GTOT is not found inside GTOTAL.
            at = m_doc.find(w, at, flags);
            if (at.isNull() || (to >= 0 && at.selectionEnd() > to))
                break;
            QTextTable* table = nullptr;
            // The loop does not stop at the first table that holds the word: the last one wins,
            // which is the innermost because copyInto lists outer tables first.
            for (QTextTable* t : copied)
                if (at.selectionStart() >= t->firstPosition() && at.selectionEnd() <= t->lastPosition())
                    table = t;
            found.push_back({std::string(word), at, table});
        }
    }
    // The hits come grouped by word and are put in text order here. The full list need not be in
    // order, since find compares positions itself.
    std::sort(found.begin(), found.end(), [](const Marker& a, const Marker& b) {
        return a.cursor.selectionStart() < b.cursor.selectionStart();
    });
    m_markers.insert(m_markers.end(), found.begin(), found.end());
}

bool ReportText::valid(const Marker& m) const {
    // A selection collapses when its text is deleted, so an empty one means the word is gone.
    if (!m.cursor.hasSelection())
        return false;
    // Read from the paragraph: a selection that has come to span a cell
    // boundary is simply no longer the word.
    const int start = m.cursor.selectionStart();
    const QTextBlock block = m_doc.findBlock(start);
    return m.cursor.selectionEnd() - start == int(m.word.size()) &&
           block.text().mid(start - block.position(), qsizetype(m.word.size())) ==
               QString::fromLatin1(m.word.c_str());
}

// Picks the first or last marker of that word still standing in the text, or null. The pointer
// leads into m_markers and is good only until markers are added or forgotten.
const ReportText::Marker* ReportText::find(std::string_view word, Occurrence which) const {
    const Marker* best = nullptr;
    for (const Marker& m : m_markers) {
        if (m.word != word || !valid(m))
            continue;
        const int at = m.cursor.selectionStart();
        if (!best || (which == Occurrence::First ? at < best->cursor.selectionStart()
                                                 : at > best->cursor.selectionStart()))
            best = &m;
    }
    return best;
}

// The pointer must come from find, as its distance from the start of the list gives the index.
// Erasing moves the later markers, so callers copy the cursor beforehand and do not use the
// pointer again.
void ReportText::forget(const Marker* marker) {
    m_markers.erase(m_markers.begin() + (marker - m_markers.data()));
}

int ReportText::markerCount(std::string_view word) const {
    writePendingRows();
    return int(std::count_if(m_markers.begin(), m_markers.end(),
                             [&](const Marker& m) { return m.word == word && valid(m); }));
}

int ReportText::markerPosition(std::string_view word, Occurrence which) const {
    writePendingRows();
    const Marker* m = find(word, which);
    return m ? m->cursor.selectionStart() : -1;
}

// Fills one occurrence, the first in the text, and forgets it, so a second call with the same word
// fills the next one. A word that a template carries twice therefore needs two calls.
void ReportText::ReplaceString(std::string_view word, const std::string& text) {
    writePendingRows();
    const Marker* m = find(word, Occurrence::First);
    if (!m)
        return;
    QTextCursor c = m->cursor;
    // Read before the insertion, which replaces the word and its format.
    const QTextCharFormat format = formatAt(c);
    forget(m);
    c.insertText(reportString(text), format);
}

void ReportText::removeMarker(std::string_view word) {
    writePendingRows();
    // Each pass forgets the marker it found, so the loop ends once no live one is left. The erase
    // after it drops entries whose word had already gone from the text.
    while (const Marker* m = find(word, Occurrence::First)) {
        QTextCursor c = m->cursor;
        forget(m);
        c.removeSelectedText();
    }
    std::erase_if(m_markers, [&](const Marker& m) { return m.word == word; });
}

QTextCursor ReportText::insertImage(QTextCursor at, const QImage& picture) {
    // The running number gives each picture a resource name of its own, so a later one does not
    // take the place of an earlier one.
    const QString name = QStringLiteral("brelm-report-picture:%1").arg(m_nextPicture++);
    m_doc.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(picture));
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    at.insertImage(format);
    // The returned cursor stands behind the picture, where callers go on with text.
    return at;
}

bool ReportText::insertPicture(std::string_view marker, const QImage& picture, Occurrence which) {
    writePendingRows();
    const Marker* m = find(marker, which);
    if (!m || picture.isNull())
        return false;
    // A fresh cursor without a selection is used because inserting through the marker's own would
    // replace the word. The marker stays behind the picture and can be used again or taken out
    // with removeMarker.
    QTextCursor at(&m_doc);
    at.setPosition(m->cursor.selectionStart());
    insertImage(at, picture);
    return true;
}

// Adds a row whose cells may themselves hold marker words and records those, so that later calls
// can fill them. Does nothing when the marker is missing or stands outside a table.
void ReportText::AddMarkerLine(std::string_view marker, const std::vector<std::string>& cells) {
    writePendingRows();
    const Marker* m = find(marker, Occurrence::First);
    if (!m)
        return;
    QTextTable* table = tableOf(*m);
    if (!table)
        return;
    // The new row takes the marker's row number and pushes the marker down, so the number read now
    // is that of the new row afterwards.
    const int row = table->cellAt(m->cursor.selectionStart()).row();
    AddLineAndReplace(marker, cells);
    // The row has just been queued and must be in the table before its cells can be searched.
    writePendingRows();
    // The search covers this one row, as the markers elsewhere are recorded already.
    trackMarkers(table->cellAt(row, 0).firstPosition(),
                 table->cellAt(row, table->columns() - 1).lastPosition(), {table});
}

void ReportText::AddLineAndReplace(std::string_view marker, const std::string& c1, const std::string& c2,
                                   const std::string& c3, const std::string& c4, const std::string& c5,
                                   const std::string& c6) {
    // The held picture goes with MaterialEnd rows while picture rows are switched on, and just
    // with this six-text form.
    const bool withPicture = m_pictureRows && marker == "MaterialEnd" && !m_heldPicture.isNull();
    AddLineAndReplace(marker, {c1, c2, c3, c4, c5, c6}, withPicture ? &m_heldPicture : nullptr);
}

void ReportText::AddLineAndReplace(std::string_view marker, const std::vector<std::string>& cells,
                                   const QImage* picture, Occurrence which) {
    // Looked up without writing the queue first, so that a run of rows for one marker stays
    // together. Inserting queued rows moves cursors but removes no markers, so `m` stays good
    // through writePendingRows.
    const Marker* m = find(marker, which);
    if (!m)
        return;
    if (!tableOf(*m)) {
        writePendingRows();
        const QTextCursor word = m->cursor;
        const QTextCharFormat markerFormat = formatAt(word);
        QStringList texts;
        for (const std::string& cell : cells)
            texts << reportString(cell);
        QTextCursor line(word.block());
        // A block inserted at the start of the word's paragraph leaves an empty paragraph above it
        // for the new line. The marker stays below, so lines appear in the order of the calls.
        line.insertBlock(word.block().blockFormat(), markerFormat);
        line.movePosition(QTextCursor::PreviousBlock);
        if (picture)
            line = insertImage(line, *picture);
        // The cells form one line with tabs between them: "a" and "b" give "a\tb", with a space in
        // front when a picture leads the line.
        line.insertText((picture ? QStringLiteral(" ") : QString()) + texts.join(QLatin1Char('\t')),
                        markerFormat);
        return;
    }

    // The queue holds rows for one marker and one occurrence. A change of either writes it out
    // first, which keeps the rows in the order of the calls.
    if (!m_pending.rows.empty() && (m_pending.marker != marker || m_pending.which != which))
        writePendingRows();
    m_pending.marker = std::string(marker);
    m_pending.which = which;
    // The row keeps its own QImage, because the caller's pointer may be gone by the time the rows
    // are written.
    m_pending.rows.push_back({cells, picture ? *picture : QImage(), picture != nullptr});
}

// Puts the rows above the marker's row, in queued order and with that row's formats. The marker
// ends up below them, so the next batch follows on.
void ReportText::insertRows(const Marker& m, const std::vector<Row>& rows) {
    const QTextCursor word = m.cursor;
    const QTextCharFormat markerFormat = formatAt(word);
    QTextTable* table = tableOf(m);
    if (!table)
        return;
    const int count = int(rows.size());
    const QTextTableCell markerCell = table->cellAt(word.selectionStart());
    const int row = markerCell.row();
    const int markerColumn = markerCell.column();
    // Where the word stands in its cell, noted before the rows shift the text, so that the
    // selection can be set again afterwards.
    const int offsetInCell = word.selectionStart() - markerCell.firstPosition();
    // One call for the batch: with the marker in row 2 and three rows queued, the new rows are 2,
    // 3 and 4 and the marker's row becomes 5.
    table->insertRows(row, count);
    // Rows inserted at the top of a table start where the marker's cell
    // did: the marker is put back on its word.
    const int markerRow = row + count;
    const QTextTableCell moved = table->cellAt(markerRow, markerColumn);
    // The marker is an element of m_markers reached through the const find, so its cursor may be
    // changed here.
    QTextCursor& tracked = const_cast<Marker&>(m).cursor;
    tracked.setPosition(moved.firstPosition() + offsetInCell);
    tracked.setPosition(moved.firstPosition() + offsetInCell + int(m.word.size()), QTextCursor::KeepAnchor);
    // A word just before the table has taken in the new rows' start.
    for (Marker& other : m_markers) {
        const int start = other.cursor.selectionStart();
        // A selection that still has its word's length is left alone. One that is set again need
        // not hit the word, since valid compares the text before a marker is used.
        if (other.cursor.selectionEnd() - start == int(other.word.size()))
            continue;
        other.cursor.setPosition(start);
        other.cursor.setPosition(start + int(other.word.size()), QTextCursor::KeepAnchor);
    }
    // The row the marker stands in gives each column its paragraph and text
    // formats.
    struct ColumnFormat {
        bool fromMarkerRow = false;
        QTextBlockFormat block;
        QTextCharFormat text;
    };
    // Read once for the batch, as each new row takes the same formats.
    std::vector<ColumnFormat> formats(std::size_t(table->columns()));
    for (int col = 0; col < table->columns(); ++col) {
        ColumnFormat& f = formats[std::size_t(col)];
        f.text = markerFormat;
        const QTextTableCell below = table->cellAt(markerRow, col);
        if (!below.isValid())
            continue;
        f.fromMarkerRow = true;
        f.block = below.firstCursorPosition().blockFormat();
        QTextCursor first = below.firstCursorPosition();
        // A block's length counts its paragraph mark, so more than 1 means there is text. The
        // cursor then steps over the first character, because it reports the format of the one
        // before it.
        if (first.block().length() > 1 && first.position() < below.lastCursorPosition().position()) {
            first.movePosition(QTextCursor::NextCharacter);
            // A picture's format must not be given to text, so a column that starts with a picture
            // keeps the marker's format.
            if (!first.charFormat().isImageFormat())
                f.text = first.charFormat();
        }
    }
    for (int r = 0; r < count; ++r) {
        const Row& content = rows[std::size_t(r)];
        const int at = row + r;
        // The cells that begin in this row. A merged cell counts once, so texts go to real cells
        // in turn and not to grid columns.
        std::vector<QTextTableCell> targets;
        for (int col = 0; col < table->columns(); ++col) {
            const QTextTableCell cell = table->cellAt(at, col);
            if (cell.row() == at && cell.column() == col)
                targets.push_back(cell);
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const ColumnFormat& f = formats[std::size_t(targets[i].column())];
            QTextCursor c = targets[i].firstCursorPosition();
            if (f.fromMarkerRow)
                c.setBlockFormat(f.block);
            QString text;
            // A row with fewer texts than cells leaves the remaining cells empty, yet formatted.
            if (i < content.cells.size())
                text = reportString(content.cells[i]);
            // Surplus texts join the last cell, with spaces between and empty ones left out: three
            // cells given a, b, c, an empty text and e end with "c e".
            if (i + 1 == targets.size())
                for (std::size_t rest = i + 1; rest < content.cells.size(); ++rest)
                    if (!content.cells[rest].empty())
                        text += QLatin1Char(' ') + reportString(content.cells[rest]);
            if (i == 0 && content.hasPicture) {
                // The cursor moves behind the picture, so the cell's text follows it after a
                // space.
                c = insertImage(c, content.picture);
                text.prepend(QLatin1Char(' '));
            }
            c.insertText(text, f.text);
        }
    }
}

void ReportText::appendText(const std::string& text) {
    writePendingRows();
    QTextCursor end = endOf(m_doc);
    // No format is given, so the text takes the one in force at the document's end. Line breaks in
    // it start new paragraphs.
    end.insertText(reportString(text));
}

// The picture joins the last paragraph; a null one adds nothing.
void ReportText::appendPicture(const QImage& picture) {
    writePendingRows();
    if (!picture.isNull())
        insertImage(endOf(m_doc), picture);
}

namespace {

// Whether a format has the report font already, as setReportFont gives it.
bool hasReportFont(const QTextCharFormat& f, const QVariant& families, int pixelHeight, bool styleHint) {
    // Properties are tested for presence as well as value, because a missing weight also reads as
    // Normal. The style hint is asked for on text alone, as setReportFont does not set it on
    // paragraph formats. The two must change together, or formats would be set again needlessly or
    // left out.
    return !f.hasProperty(QTextFormat::FontPointSize) && f.hasProperty(QTextFormat::FontPixelSize) &&
           f.intProperty(QTextFormat::FontPixelSize) == pixelHeight &&
           f.property(QTextFormat::FontFamilies) == families && f.hasProperty(QTextFormat::FontWeight) &&
           f.fontWeight() == QFont::Normal &&
           (!styleHint ||
            (f.hasProperty(QTextFormat::FontStyleHint) && f.fontStyleHint() == QFont::SansSerif));
}

} // namespace

// Gives the text one family, pixel height and normal weight, which also takes away bold. A bold
// note must therefore be appended after this call to stay bold.
void ReportText::setReportFont(const QString& family, int pixelHeight) {
    writePendingRows();
    struct Range {
        int from;
        int length;
        QTextCharFormat format;
    };
    // Most of a filled report comes from a template that has the font
    // already; only the rest is set, as each change is costly.
    const QVariant families(QStringList{family});
    // The ranges are collected first and changed afterwards, as a format change can split or join
    // the fragments being walked. The positions hold, because no characters are added or removed.
    std::vector<Range> ranges;
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            if (format.isImageFormat() || hasReportFont(format, families, pixelHeight, true))
                continue;
            ranges.push_back({f.position(), f.length(), format});
        }
        // An empty paragraph keeps its height from its own format.
        QTextCharFormat blockFormat = b.charFormat();
        if (hasReportFont(blockFormat, families, pixelHeight, false))
            continue;
        // The point size goes out because a format is to carry one size, which is also what
        // hasReportFont checks.
        blockFormat.clearProperty(QTextFormat::FontPointSize);
        blockFormat.setProperty(QTextFormat::FontPixelSize, pixelHeight);
        blockFormat.setFontFamilies(QStringList{family});
        blockFormat.setFontWeight(QFont::Normal);
        QTextCursor(b).setBlockCharFormat(blockFormat);
    }
    QTextCursor c(&m_doc);
    for (Range& r : ranges) {
        r.format.clearProperty(QTextFormat::FontPointSize);
        r.format.setProperty(QTextFormat::FontPixelSize, pixelHeight);
        r.format.setFontFamilies(QStringList{family});
        r.format.setFontStyleHint(QFont::SansSerif);
        r.format.setFontWeight(QFont::Normal);
        c.setPosition(r.from);
        c.setPosition(r.from + r.length, QTextCursor::KeepAnchor);
        // This replaces the whole format, but with the fragment's own one in which just the font
        // was changed, so colour and underline survive.
        c.setCharFormat(r.format);
    }
}

void ReportText::appendReportNote(const std::string& note) {
    writePendingRows();
    QTextCursor end = endOf(m_doc);
    QTextCharFormat format = end.charFormat();
    format.setFontWeight(QFont::Bold);
    // The first line break ends the last paragraph and the second leaves an empty one before the
    // note. The bold format is a copy, so the text above keeps its weight.
    end.insertText(QStringLiteral("\n\n") + reportString(note), format);
}

} // namespace reports
