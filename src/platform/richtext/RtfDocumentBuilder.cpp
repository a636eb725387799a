#include "platform/richtext/RtfDocumentBuilder.h"

#include <algorithm>
#include <map>

#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

namespace richtext {

namespace {

constexpr double kTwipsPerPixel = 15.0; // 1440 twips an inch, 96 pixels an inch
// Cell edges closer than this belong to one column of the grid: editors round
// widths differently from row to row.
constexpr int kColumnSnap = 30;
constexpr int kMaxColumns = 64;
// The grey the lines of a table have always been drawn in.
constexpr QRgb kTableLines = 0xff808080;

double pixels(int twips) {
    return twips / kTwipsPerPixel;
}

Qt::Alignment alignment(RtfAlign align) {
    switch (align) {
    case RtfAlign::Center:
        return Qt::AlignHCenter;
    case RtfAlign::Right:
        return Qt::AlignRight;
    case RtfAlign::Justify:
        return Qt::AlignJustify;
    case RtfAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// One cell as it stands in the grid: the row's cells it holds (more than one
// when cells were merged across), its columns, and the rows it reaches down.
struct PlacedCell {
    std::vector<std::size_t> sources;
    RtfCellDef def;
    int column = 0;
    int columns = 1;
    int rows = 1; // 0 for a cell covered by one above it
    int right = 0;
    std::size_t coverRow = 0; // for a covered cell: where the cell covering it is
    std::size_t coverIndex = 0;
};

struct Grid {
    int columns = 0;
    std::vector<double> widths; // empty when the columns are left to the layout
    std::vector<std::vector<PlacedCell>> rows;
};

bool isBlank(const std::vector<RtfBlock>& blocks) {
    return std::all_of(blocks.begin(), blocks.end(), [](const RtfBlock& block) {
        return !block.table &&
               std::all_of(block.paragraph.runs.begin(), block.paragraph.runs.end(),
                           [](const RtfRun& run) { return run.picture < 0 && run.text.isEmpty(); });
    });
}

std::vector<PlacedCell> logicalCells(const RtfRow& row) {
    std::vector<PlacedCell> cells;
    // Cells past the row's defined edges count only when they hold
    // something: editors sometimes end a row with one \cell too many.
    std::size_t count = row.def.cells.size();
    for (std::size_t i = count; i < row.cells.size(); ++i)
        if (count == 0 || !isBlank(row.cells[i].blocks))
            count = i + 1;
    int previous = row.def.left;
    for (std::size_t i = 0; i < count; ++i) {
        RtfCellDef def = i < row.def.cells.size() ? row.def.cells[i] : RtfCellDef{};
        int right = i < row.def.cells.size() ? def.right : previous + 1440;
        right = std::max(right, previous + 1);
        previous = right;
        if (def.merged && !cells.empty()) {
            cells.back().sources.push_back(i);
            cells.back().right = right;
            continue;
        }
        PlacedCell cell;
        cell.sources.push_back(i);
        cell.def = def;
        cell.right = right;
        cells.push_back(std::move(cell));
    }
    return cells;
}

Grid layOut(const RtfTable& table) {
    Grid grid;
    std::vector<int> edges;
    int left = 0;
    bool first = true;
    for (const RtfRow& row : table.rows) {
        grid.rows.push_back(logicalCells(row));
        left = first ? row.def.left : std::min(left, row.def.left);
        first = false;
        for (const PlacedCell& cell : grid.rows.back())
            edges.push_back(cell.right);
    }
    std::sort(edges.begin(), edges.end());
    std::vector<int> columnRights;
    int clusterStart = 0;
    for (int edge : edges) {
        if (!columnRights.empty() && edge - clusterStart <= kColumnSnap) {
            columnRights.back() = edge;
            continue;
        }
        columnRights.push_back(edge);
        clusterStart = edge;
    }
    if (columnRights.empty() || int(columnRights.size()) > kMaxColumns) {
        // No sensible grid: one column per cell, widths left to the layout.
        for (auto& cells : grid.rows) {
            for (std::size_t i = 0; i < cells.size(); ++i)
                cells[i].column = int(i);
            grid.columns = std::max(grid.columns, int(cells.size()));
        }
        grid.columns = std::clamp(grid.columns, 1, kMaxColumns);
        for (auto& cells : grid.rows)
            if (int(cells.size()) > grid.columns)
                cells.resize(std::size_t(grid.columns));
        return grid;
    }
    grid.columns = int(columnRights.size());
    int previous = left;
    for (int right : columnRights) {
        grid.widths.push_back(std::max(1.0, pixels(right - previous)));
        previous = right;
    }
    for (auto& cells : grid.rows) {
        std::vector<PlacedCell> placed;
        int nextColumn = 0;
        for (PlacedCell& cell : cells) {
            if (nextColumn >= grid.columns) {
                // Past the grid's last column: its content joins the cell before.
                if (!placed.empty())
                    placed.back().sources.insert(placed.back().sources.end(), cell.sources.begin(),
                                                 cell.sources.end());
                continue;
            }
            const auto found = std::lower_bound(columnRights.begin(), columnRights.end(), cell.right);
            int last = int(found - columnRights.begin());
            last = std::clamp(last, nextColumn, grid.columns - 1);
            cell.column = nextColumn;
            cell.columns = last - nextColumn + 1;
            nextColumn = last + 1;
            placed.push_back(std::move(cell));
        }
        cells = std::move(placed);
    }
    // Cells merged down join the cell above that starts at the same column.
    for (std::size_t r = 1; r < grid.rows.size(); ++r) {
        for (PlacedCell& cell : grid.rows[r]) {
            if (!cell.def.verticalMerged)
                continue;
            auto& above = grid.rows[r - 1];
            const auto found = std::find_if(above.begin(), above.end(),
                                            [&](const PlacedCell& c) { return c.column == cell.column; });
            if (found == above.end())
                continue;
            const std::size_t coverRow = found->rows == 0 ? found->coverRow : r - 1;
            const std::size_t coverIndex =
                found->rows == 0 ? found->coverIndex : std::size_t(found - above.begin());
            PlacedCell& cover = grid.rows[coverRow][coverIndex];
            if (coverRow + std::size_t(cover.rows) == r && cover.columns == cell.columns) {
                cover.rows += 1;
                cell.rows = 0;
                cell.coverRow = coverRow;
                cell.coverIndex = coverIndex;
            }
        }
    }
    return grid;
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(const RtfModel& model, QTextDocument& document)
    : m_model(model), m_document(document) {}

void RtfDocumentBuilder::build() {
    for (std::size_t i = 0; i < m_model.pictures.size(); ++i) {
        const QString name = QStringLiteral("rtfpicture:%1").arg(i);
        m_document.addResource(QTextDocument::ImageResource, QUrl(name), m_model.pictures[i].image);
        m_pictureNames.push_back(name);
    }
    QTextCursor cursor(&m_document);
    cursor.beginEditBlock();
    addBlocks(cursor, m_model.blocks, true);
    cursor.endEditBlock();
}

void RtfDocumentBuilder::addBlocks(QTextCursor& cursor, const std::vector<RtfBlock>& blocks, bool fresh) {
    for (const RtfBlock& block : blocks) {
        if (block.table) {
            addTable(cursor, *block.table, block.pageBreakBefore);
            fresh = true; // the cursor stands in the empty block after the table
        } else {
            addParagraph(cursor, block.paragraph, block.pageBreakBefore, fresh);
            fresh = false;
        }
    }
}

void RtfDocumentBuilder::addParagraph(QTextCursor& cursor, const RtfParagraph& paragraph, bool pageBreak,
                                      bool fresh) {
    const QTextBlockFormat format = blockFormat(paragraph.format, pageBreak);
    const QTextCharFormat endFormat = charFormat(paragraph.endFormat);
    if (fresh) {
        // A table cell keeps its own format (spans, background) in its first
        // block's character format: merge into it, never replace it.
        cursor.setBlockFormat(format);
        cursor.mergeBlockCharFormat(endFormat);
    } else {
        cursor.insertBlock(format, endFormat);
    }
    for (const RtfRun& run : paragraph.runs) {
        if (run.picture >= 0 && std::size_t(run.picture) < m_pictureNames.size()) {
            const RtfPicture& picture = m_model.pictures[std::size_t(run.picture)];
            QTextImageFormat image;
            image.setName(m_pictureNames[std::size_t(run.picture)]);
            image.setWidth(picture.width);
            image.setHeight(picture.height);
            cursor.insertImage(image);
        } else if (!run.text.isEmpty()) {
            cursor.insertText(run.text, charFormat(run.format));
        }
    }
}

void RtfDocumentBuilder::addTable(QTextCursor& cursor, const RtfTable& table, bool pageBreak) {
    const Grid grid = layOut(table);
    const int rowCount = int(grid.rows.size());
    if (rowCount == 0 || grid.columns <= 0)
        return;

    // A table with lines shows them as its own background through the
    // one-pixel gaps between its cells, which stand on white: each line
    // between two cells is a single line, as in the word processor. Borders
    // of Qt's own, collapsed or not, are drawn cell by cell as four edges and
    // made a long report several times slower to lay out and print; the
    // gaps take the place the borders took, so the text stands where it did.
    QTextTableFormat format;
    format.setBorderCollapse(false);
    int gap = 0;
    bool border = false;
    for (const RtfRow& row : table.rows) {
        gap = std::max(gap, row.def.gap);
        for (const RtfCellDef& def : row.def.cells)
            border = border || def.border;
    }
    format.setCellPadding(std::min(pixels(gap), 50.0));
    format.setBorder(0);
    format.setCellSpacing(border ? 1 : 0);
    if (border)
        format.setBackground(QColor::fromRgb(kTableLines));
    format.setAlignment(alignment(table.rows.front().def.align));
    if (!grid.widths.empty()) {
        QList<QTextLength> widths;
        // Each column gives the pixel of its line to the gap.
        for (double w : grid.widths)
            widths.append(QTextLength(QTextLength::FixedLength, border ? std::max(0.0, w - 1) : w));
        format.setColumnWidthConstraints(widths);
    }
    if (pageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);

    QTextTable* qtable = cursor.insertTable(rowCount, grid.columns, format);
    for (int r = 0; r < rowCount; ++r)
        for (const PlacedCell& cell : grid.rows[std::size_t(r)])
            if (cell.rows > 0 && (cell.rows > 1 || cell.columns > 1))
                qtable->mergeCells(r, cell.column, cell.rows, cell.columns);
    if (border)
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < grid.columns; ++c) {
                QTextTableCell cell = qtable->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                QTextCharFormat white = cell.format();
                white.setBackground(Qt::white);
                cell.setFormat(white);
            }

    for (int r = 0; r < rowCount; ++r) {
        const RtfRow& row = table.rows[std::size_t(r)];
        for (const PlacedCell& cell : grid.rows[std::size_t(r)]) {
            QTextTableCell target = qtable->cellAt(r, cell.column);
            if (!target.isValid())
                continue;
            if (cell.rows > 0) {
                QTextTableCellFormat cellFormat = target.format().toTableCellFormat();
                if (const QColor background = colour(cell.def.background); background.isValid())
                    cellFormat.setBackground(background);
                if (cell.def.verticalAlign == 1)
                    cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (cell.def.verticalAlign == 2)
                    cellFormat.setVerticalAlignment(QTextCharFormat::AlignBottom);
                const auto& pad = cell.def.padding;
                if (pad[0] >= 0)
                    cellFormat.setLeftPadding(std::min(pixels(pad[0]), 50.0));
                if (pad[1] >= 0)
                    cellFormat.setTopPadding(std::min(pixels(pad[1]), 50.0));
                if (pad[2] >= 0)
                    cellFormat.setRightPadding(std::min(pixels(pad[2]), 50.0));
                if (pad[3] >= 0)
                    cellFormat.setBottomPadding(std::min(pixels(pad[3]), 50.0));
                target.setFormat(cellFormat);
            }
            // The content of a merged or covered cell (normally empty) goes
            // after the content of the cell that holds it.
            QTextCursor inCell = target.lastCursorPosition();
            bool fresh = target.firstPosition() == target.lastPosition() && cell.rows > 0;
            for (std::size_t source : cell.sources) {
                if (source >= row.cells.size() || (!fresh && isBlank(row.cells[source].blocks)))
                    continue;
                addBlocks(inCell, row.cells[source].blocks, fresh);
                fresh = false;
            }
        }
    }
    cursor.setPosition(qtable->lastPosition() + 1);
}

QTextCharFormat RtfDocumentBuilder::charFormat(const RtfCharState& state) const {
    QTextCharFormat format;
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    format.setFontStrikeOut(state.strike);
    format.setFontPointSize(state.halfPoints / 2.0);
    if (const auto font = m_model.fonts.find(state.font); font != m_model.fonts.end())
        format.setFontFamilies({font->second.name});
    if (const QColor foreground = colour(state.colour); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = colour(state.background); background.isValid())
        format.setBackground(background);
    if (state.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (state.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}

QTextBlockFormat RtfDocumentBuilder::blockFormat(const RtfParaState& state, bool pageBreak) const {
    QTextBlockFormat format;
    format.setAlignment(alignment(state.align));
    format.setLeftMargin(pixels(state.leftIndent));
    format.setRightMargin(pixels(state.rightIndent));
    format.setTextIndent(pixels(state.firstIndent));
    format.setTopMargin(pixels(state.spaceBefore));
    format.setBottomMargin(pixels(state.spaceAfter));
    if (pageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

QColor RtfDocumentBuilder::colour(int index) const {
    if (index <= 0 || std::size_t(index) >= m_model.colours.size())
        return {};
    return m_model.colours[std::size_t(index)];
}

} // namespace richtext
