#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QTextCursor>
#include <QTextTable>

class QTextDocument;

namespace reports {

// The text of one report while it is built: the template streamed in, its
// placeholders replaced, rows inserted above its row markers, pictures put in
// place. Every marker word of a template is found once, when the template is
// loaded, and followed from then on, so text written into the report (a
// customer called "CREF Ltd", a note naming "MaterialEnd") is never taken for
// a marker. Texts are Windows-1252, line breaks as CR LF or LF.
class ReportText {
public:
    enum class Occurrence { First, Last };

    // The document is the view's; it must outlive this object.
    explicit ReportText(QTextDocument& document);
    ~ReportText();
    ReportText(const ReportText&) = delete;
    ReportText& operator=(const ReportText&) = delete;

    // Rows still waiting (see AddLineAndReplace) are written first.
    QTextDocument& document() const;

    // Everything between these is one edit of the document, laid out once at
    // the end.
    void beginBuild();
    void endBuild();

    // Empties the text; no marker is left.
    void clear();
    // Replaces the text by the template's. A template that cannot be read
    // leaves an empty text (false), and the report is built over it with
    // nothing to find.
    bool loadTemplate(const std::string& path);
    // Appends a copy of the template at the end, with markers of its own.
    bool appendTemplate(const std::string& path);
    // As appendTemplate, from a template already read (once for many copies).
    void appendTemplate(const QTextDocument& source);
    // As loadTemplate, from a template already read.
    void setTemplate(const QTextDocument& source);

    // The first occurrence of the word, replaced by the text; nothing when the
    // word is not (or no longer) in the text.
    void ReplaceString(std::string_view word, const std::string& text);

    // One row of six cells directly above the marker's row. With the picture
    // rows on and the marker "MaterialEnd", the held picture goes first in
    // the first cell, then a blank and c1.
    void AddLineAndReplace(std::string_view marker, const std::string& c1, const std::string& c2,
                           const std::string& c3, const std::string& c4, const std::string& c5,
                           const std::string& c6);
    // A row of as many cells as the marker's table has columns. Texts beyond
    // the last column go into the last cell after a blank, so nothing is
    // lost in a table narrower than the report expects; a marker outside a
    // table gets a line of its own, the texts separated by tabs.
    // The work order's blocks each end in their own marker: `which` picks the
    // last one.
    // Rows for the same marker in a table wait and go in together, in the
    // order added, when anything else is done with the text: a table is
    // re-indexed whole after each insertion, so one at a time would cost
    // time in the square of the rows.
    void AddLineAndReplace(std::string_view marker, const std::vector<std::string>& cells,
                           const QImage* picture = nullptr, Occurrence which = Occurrence::First);

    // As AddLineAndReplace in a table, the new row's own words then known as
    // markers: a row of tokens that later steps fill.
    void AddMarkerLine(std::string_view marker, const std::vector<std::string>& cells);

    // Puts the picture just before the marker (which stays until removed).
    bool insertPicture(std::string_view marker, const QImage& picture, Occurrence which = Occurrence::First);
    // Every remaining occurrence of the word replaced by nothing.
    void removeMarker(std::string_view word);
    // Occurrences of the word still in the text.
    int markerCount(std::string_view word) const;
    // Where the occurrence starts, or -1.
    int markerPosition(std::string_view word, Occurrence which = Occurrence::First) const;

    // The picture-row switch and the picture for the next row.
    void setPictureRows(bool on) { m_pictureRows = on; }
    bool pictureRows() const { return m_pictureRows; }
    void holdPicture(QImage picture) { m_heldPicture = std::move(picture); }

    // At the end of the text.
    void appendText(const std::string& text);
    void appendPicture(const QImage& picture);
    // Every character of the text in this face, this many pixels high, not
    // bold; pictures keep their size.
    void setReportFont(const QString& family, int pixelHeight);
    // Two line breaks and the note in bold at the end.
    void appendReportNote(const std::string& note);

    // The words the templates use.
    static const std::vector<std::string_view>& vocabulary();

private:
    struct Marker {
        std::string word;
        QTextCursor cursor; // selects the word
        // The table of a template copied during the build, which the
        // document knows only once the edit is over.
        QPointer<QTextTable> table;
    };
    struct Row {
        std::vector<std::string> cells;
        QImage picture;
        bool hasPicture = false;
    };
    struct PendingRows {
        std::string marker;
        Occurrence which = Occurrence::First;
        std::vector<Row> rows;
    };
    // Writing the waiting rows changes the document, not what the text holds;
    // const readers get them written too.
    void writePendingRows() const;
    void insertRows(const Marker& marker, const std::vector<Row>& rows);
    void trackMarkers(int from, int to = -1, const std::vector<QTextTable*>& copied = {});
    // The table the marker stands in, or null.
    static QTextTable* tableOf(const Marker& marker);
    const Marker* find(std::string_view word, Occurrence which) const;
    void forget(const Marker* marker);
    bool valid(const Marker& marker) const;
    QTextCursor insertImage(QTextCursor at, const QImage& picture);

    // A table read into the document is known to it only after the edit it
    // came in: templates end the build's edit and start the next.
    template <class Insert> void outsideBuild(Insert insert);
    void beginEdit();
    void endEdit();

    QTextDocument& m_doc;
    QTextCursor m_build;
    bool m_building = false;
    std::vector<Marker> m_markers;
    mutable PendingRows m_pending;
    bool m_pictureRows = false;
    QImage m_heldPicture;
    int m_nextPicture = 0;
};

} // namespace reports
