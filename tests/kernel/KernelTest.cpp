/*
 * Checks where a Kernel's messages go and that its weights come from the look-ups it was built
 * with. Messages collect in the kernel until a hook is set, and collect again once the hook is
 * taken away.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/Kernel.h"
#include "records/CVerSldrOrderObject.h"

TEST(Kernel, MessagesAreCollectedUntilAHookTakesThem) {
    const kerneltest::TableLookups lookups;
    kernel::Kernel k(lookups);
    const auto patio = kerneltest::patioSystem();
    const std::string text = "Error computing the Width of the Patio.\nPlease ignore the calculations.!!!";

    EXPECT_EQ(k.GetPThicknessOfLenTypeAdj(0, *patio), 0.0);
    EXPECT_EQ(k.collectedMessages(), text + "\n");

    std::vector<std::string> shown;
    // The hook writes into a local vector by reference, so that vector has to outlive the hook.
    k.setMessageHook([&](const std::string& t) { shown.push_back(t); });
    std::array<double, 9> pos{};
    std::array<double, 9> wid{};
    k.GetPDefMullionWFL("0", 2000, *patio, pos, wid);
    EXPECT_EQ(shown, std::vector<std::string>{text});
    // Still just the first message: one handed to the hook is not collected as well.
    EXPECT_EQ(k.collectedMessages(), text + "\n");

    k.clearCollectedMessages();
    k.setMessageHook({});
    EXPECT_EQ(k.GetPDefEqualGlassWidth("2-SF", 2000, *patio), 922.0);
    EXPECT_EQ(k.collectedMessages(), "");
    std::string left, right;
    // Panel 3 does not exist in a two-panel design, which brings up the message again.
    k.GetPPanelWidth("2-SF", 3, 900, *patio, left, right);
    EXPECT_EQ(k.collectedMessages(), text + "\n");
    EXPECT_EQ(shown.size(), 1u);
}

TEST(Kernel, WeightsComeFromTheLookupsGiven) {
    kerneltest::TableLookups lookups;
    const kernel::Kernel k(lookups);
    const auto vs = kerneltest::verSldrSystem();
    const CVerSldrOrderObject item;
    // 1000 x 500 mm is 0.5 m², at 10 kg 5, plus 2.5 for the bottom sash's accessories: 7.5. The
    // weight is found under "GL4", the part before the dash. With 20 kg set after construction it
    // is 10 + 2.5 = 12.5, so the table is read at each call.
    EXPECT_NEAR(k.GetVSPanelWeight("Bottom", "GL4 - Float", 900, 600, 1000, 500, *vs, item), 7.5, 1e-9);
    lookups.weights["GL4"] = 20.0;
    EXPECT_NEAR(k.GetVSPanelWeight("Bottom", "GL4 - Float", 900, 600, 1000, 500, *vs, item), 12.5, 1e-9);
}
