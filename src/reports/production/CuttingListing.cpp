/*
 * Writes one material's packed cuts as bar-by-bar text and counts the bars they use. A single pass
 * tracks the rest of the current bar and closes it when the next cut does not fit; the last bar is
 * counted through LastBarFraction. Cuts are taken in the order given, so any packing has to be
 * done before the call.
 */
#include "reports/production/CuttingListing.h"

#include "platform/text/Format.h"

namespace reports {

// The limits are strict: on a 6000 bar a rest of 4501 counts 0.25, exactly 4500 counts 0.5, and
// 1500 or less counts a whole bar.
double LastBarFraction(double rest, double barLength, bool wholeBarsOnly) {
    if (wholeBarsOnly)
        return 1.0;
    if (rest > 0.75 * barLength)
        return 0.25;
    if (rest > 0.5 * barLength)
        return 0.5;
    if (rest > 0.25 * barLength)
        return 0.75;
    return 1.0;
}

CuttingBars CuttingListing(const std::vector<std::int32_t>& cuts, std::int32_t barLength, bool wholeBarsOnly,
                           const std::function<std::string(const std::string& line)>& padding) {
    CuttingBars out;
    // Taking whole bars off a cut would never end on a bar of nothing.
    if (barLength < 1 || cuts.empty())
        return out;
    std::string& t = out.text;
    t = "\t";
    const auto lineSoFar = [&t] {
        const std::size_t nl = t.find_last_of('\n');
        return nl == std::string::npos ? t : t.substr(nl + 1);
    };
    const auto closeBar = [&](double offcut, const char* tail) {
        t += padding(lineSoFar());
        t += platform::Format("\tOFFCUT = %.0f", offcut);
        t += tail;
    };
    const double bar = barLength;
    double rest = bar;
    double bars = 0;
    int entries = 0;
    const auto entry = [&](const std::string& text) {
        if (entries > 0)
            t += ",   ";
        t += text;
        ++entries;
    };
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const std::int32_t cut = cuts[i];
        // Such a cut starts on a fresh bar, because the check below has closed the one before it.
        // On 6000 bars a cut of 13000 writes 6000, 6000 and 1000, adds two bars and leaves a rest
        // of 5000.
        if (cut > barLength) {
            double r = cut - bar;
            entry(platform::Format("%d", barLength));
            bars += 1;
            while (r > bar) {
                r -= bar;
                entry(platform::Format("%d", barLength));
                bars += 1;
            }
            entry(platform::Format("%.0f", r));
            rest = bar - r;
        } else {
            entry(platform::Format("%d", cut));
            rest -= cut;
        }
        // The last bar is left open here; it is closed and counted, perhaps as a fraction, after
        // the loop.
        if (i + 1 == cuts.size())
            break;
        if (rest < cuts[i + 1]) {
            closeBar(rest, "\n\t");
            rest = bar;
            bars += 1;
            entries = 0;
        } else if (entries == 7) {
            t += "\n\t";
            entries = 0;
        }
    }
    closeBar(rest, "\n\n");
    out.bars = bars + LastBarFraction(rest, bar, wholeBarsOnly);
    return out;
}

} // namespace reports
