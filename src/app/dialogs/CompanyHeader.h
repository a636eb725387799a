#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QString>

class CCompanyDoc;

// The report header picture Reports/company.bmp, drawn from the company's
// details: 1,653 x 316 pixels at 8 bits per pixel, the address block on the
// right and the company name large on the left.
class CompanyHeader {
public:
    static constexpr int kWidth = 1653;
    static constexpr int kHeight = 316;
    static constexpr const char* kFileName = "company.bmp";

    // One text of the picture, placed by the top-left of its line as the
    // original drawing code did.
    struct Text {
        int x;
        int y;
        std::string text; // Windows-1252
        bool name;        // the large bold company name; else an address-block line
        bool operator==(const Text&) const = default;
    };

    // In drawing order: "Address : " with the first address line, two more
    // address rows, telephone, e-mail, then the name. The address rows take
    // the first three non-empty lines of at most the first 255 characters of
    // the address. The fax number is not shown.
    static std::vector<Text> Texts(const CCompanyDoc& company);

    // One piece of text as drawn: its top-left and the font it is drawn in.
    struct Run {
        int x;
        int y;
        QString text;
        bool name;
    };
    // Where the texts go in the font actually used. The labels of the
    // address block were lined up with blanks for Verdana; in any other face
    // the blanks have other widths, so each label is set to end where
    // "Address :" ends and its value starts after it, measured in that face.
    static std::vector<Run> Layout(const std::vector<Text>& texts);
    // Verdana or the nearest installed face, for the address block and the name.
    static QFont LineFont();
    static QFont NameFont();

    // White, the texts in black, as Layout places them.
    static QImage Draw(const std::vector<Text>& texts);

    // After the details changed: without a company name the picture is
    // removed; else it is drawn and written, and a failed write is reported.
    // Copies of the file whose names differ only in letter case (from
    // Windows) go too, so the reports never find an old picture.
    static void Update(const CCompanyDoc& company, const std::string& reportsFolder);

    // Sees every list of texts that Update draws (tests).
    static void setDrawSpy(std::function<void(const std::vector<Text>&)> spy);
};
