/*
 * Turns the company's details into the header bitmap for reports. Update drives the work: Texts
 * composes the strings at fixed positions, Layout adapts them to the font in use, Draw paints the
 * runs, and the image is written as a DIB file. Layout measures with the same LineFont that Draw
 * paints with, so the two must stay in step.
 */
#include "app/dialogs/CompanyHeader.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "documents/DocumentLookups.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/CCompanyDoc.h"

namespace {

// A function-local static shared by the whole process. It is empty until setDrawSpy fills it,
// which is why Update tests it before calling; setting an empty function removes the hook.
std::function<void(const std::vector<CompanyHeader::Text>&)>& drawSpy() {
    static std::function<void(const std::vector<CompanyHeader::Text>&)> spy;
    return spy;
}

// The original asked for fonts by cell height (ascent plus descent); Qt's
// pixel size is the em height, which is smaller. Scale until the cell fits.
QFont headerFont(int cellHeight, bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(true);
    font.setBold(bold);
    font.setPixelSize(cellHeight);
    const int height = QFontMetrics(font).height();
    // The measured height gives the scale: for a cell of 36 and a measured height of 44, 36 * 36 /
    // 44 is about 29.5 and rounds to 29. The lower bound of 1 is there because Qt needs a pixel
    // size above zero.
    if (height > 0 && height != cellHeight)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(double(cellHeight) * cellHeight / height))));
    return font;
}

// Every file in the folder called company.bmp in any letter case.
std::vector<std::string> headerFiles(const std::string& reportsFolder) {
    return platform::files::listMatching(reportsFolder, CompanyHeader::kFileName);
}

void removeFile(const std::string& path) {
    // The error_code overload reports failure without throwing, and the code is dropped: a file
    // that cannot be removed simply stays.
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace

std::vector<CompanyHeader::Text> CompanyHeader::Texts(const CCompanyDoc& company) {
    // The original handled the address in a 256-byte buffer.
    const std::string address = company.m_strAddress.substr(0, 255);
    std::string line1, line2, line3;
    DocumentLookups::BreakAddressLines(address, line1, line2, line3);
    constexpr int x = 1074;
    return {
        {x, 68, "Address : " + line1, false},
        {x, 104, "            : " + line2, false},
        {x, 140, "            : " + line3, false},
        {x, 176, "       Tel : " + company.m_strTelephone, false},
        {x, 212, "   Email : " + company.m_strEmail, false},
        {165, 110, company.m_strCompanyName, true},
    };
}

QFont CompanyHeader::LineFont() {
    return headerFont(36, false);
}

QFont CompanyHeader::NameFont() {
    return headerFont(96, true);
}

std::vector<CompanyHeader::Run> CompanyHeader::Layout(const std::vector<Text>& texts) {
    const QFontMetrics lineMetrics(LineFont());
    std::vector<Run> runs;
    for (const Text& text : texts) {
        const QString shown = platform::fromAnsi(text.text);
        const qsizetype colon = shown.indexOf(u':');
        // The name is kept whole even if it contains a colon. Other lines split at the first colon
        // only, so later colons stay in the value.
        if (text.name || colon < 0) {
            runs.push_back({text.x, text.y, shown, text.name});
            continue;
        }
        // The column is fixed by the widest label, which the blanks were
        // measured against.
        const int colonEnd = text.x + lineMetrics.horizontalAdvance(QStringLiteral("Address :"));
        // Each label is set to end at the shared colon column. If "Address :" were 150 wide, that
        // column would be 1074 + 150 = 1224, and a "Tel :" 70 wide would start at 1154. On the
        // continuation rows the trimmed label is the colon alone.
        const QString label = shown.left(colon + 1).trimmed();
        runs.push_back({colonEnd - lineMetrics.horizontalAdvance(label), text.y, label, false});
        // The blank after the colon stays in the value and forms the gap. A blank value adds no
        // run, so an unused address row shows just its colon.
        const QString value = shown.mid(colon + 1);
        if (!value.trimmed().isEmpty())
            runs.push_back({colonEnd, text.y, value, false});
    }
    return runs;
}

QImage CompanyHeader::Draw(const std::vector<Text>& texts) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    const QFont lineFont = LineFont();
    const QFont nameFont = NameFont();
    for (const Run& run : Layout(texts)) {
        const QFont& font = run.name ? nameFont : lineFont;
        painter.setFont(font);
        // drawText places the baseline; the stored positions are top-left.
        painter.drawText(run.x, run.y + QFontMetrics(font).ascent(), run.text);
    }
    return image;
}

void CompanyHeader::Update(const CCompanyDoc& company, const std::string& reportsFolder) {
    // Without a folder there is nowhere the picture belongs.
    if (reportsFolder.empty())
        return;
    const std::string folder = platform::files::withTrailingSeparator(reportsFolder);
    if (company.m_strCompanyName.empty()) {
        for (const std::string& name : headerFiles(folder))
            removeFile(folder + name);
        return;
    }
    const std::vector<Text> texts = Texts(company);
    // The hook sees the texts before layout and writing, and is not called when the picture is
    // only removed.
    if (drawSpy())
        drawSpy()(texts);
    const auto dib = platform::bitmap::DDBToDIB(Draw(texts), platform::bitmap::BI_RGB, nullptr);
    // A failed write returns before the clean-up below, so copies under other spellings are left
    // in place.
    if (!platform::bitmap::WriteDIB(folder + kFileName, dib)) {
        ui::prompter().message("Error writing file.. Company header file will be incorrect!!");
        return;
    }
    for (const std::string& name : headerFiles(folder))
        if (name != kFileName)
            removeFile(folder + name);
}

void CompanyHeader::setDrawSpy(std::function<void(const std::vector<Text>&)> spy) {
    drawSpy() = std::move(spy);
}
