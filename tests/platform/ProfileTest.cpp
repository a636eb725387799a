/*
 * Checks that platform::Profile keeps its recent-file list and its named values in an ini file in
 * a temporary directory. Where a test writes through a Profile, that object lives in an inner
 * scope, and a second Profile or a plain QSettings then opens the same path, so the later checks
 * read what reached the file.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "platform/profile/Profile.h"
#include "platform/text/Text.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString iniPath() const { return m_dir.filePath("Brelm2024.ini"); }

    QTemporaryDir m_dir;
};

TEST_F(ProfileTest, RecentFilesKeepTheFourNewestNewestFirst) {
    {
        platform::Profile profile(platform::toAnsi(iniPath()));
        EXPECT_THAT(profile.recentFiles(), IsEmpty());
        profile.addRecentFile("/d/a.dat");
        profile.addRecentFile("/d/b.dat");
        profile.addRecentFile("/d/c.dat");
        // After this call the list is a, c, b. Then d and e go on top, giving e, d, a, c, and b
        // falls off the end.
        profile.addRecentFile("/d/a.dat"); // moves up, not listed twice
        profile.addRecentFile("/d/d.dat");
        profile.addRecentFile("/d/e.dat");
        profile.addRecentFile("");
        EXPECT_THAT(profile.recentFiles(), ElementsAre("/d/e.dat", "/d/d.dat", "/d/a.dat", "/d/c.dat"));
    }

    // The class library's section and entry names.
    QSettings raw(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Recent File List/File1").toString(), "/d/e.dat");
    EXPECT_EQ(raw.value("Recent File List/File4").toString(), "/d/c.dat");
    EXPECT_FALSE(raw.contains("Recent File List/File5"));

    platform::Profile reopened(platform::toAnsi(iniPath()));
    EXPECT_THAT(reopened.recentFiles(), ElementsAre("/d/e.dat", "/d/d.dat", "/d/a.dat", "/d/c.dat"));
}

TEST_F(ProfileTest, ValuesSurviveReopeningWithTheirWindows1252Bytes) {
    {
        platform::Profile profile(platform::toAnsi(iniPath()));
        profile.setValue("Tools/Calculator", "gnome-calculator");
        // In Windows-1252 \x80 is the euro sign, so the bytes must survive conversion both ways.
        // The comma matters too, as QSettings uses it in ini files to separate list items.
        profile.setValue("Update/Note", "Caf\xE9 \x80 1, 2");
    }
    platform::Profile reopened(platform::toAnsi(iniPath()));
    EXPECT_EQ(reopened.value("Tools/Calculator", "x"), "gnome-calculator");
    EXPECT_EQ(reopened.value("Update/Note", ""), "Caf\xE9 \x80 1, 2");
    EXPECT_EQ(reopened.value("Update/Missing", "fallback"), "fallback");
}

TEST_F(ProfileTest, HandWrittenValuesWithCommasReadWhole) {
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unquoted, this comma makes QSettings return a string list, whose conversion to a single
    // string would be empty; the profile has to give the text back whole.
    file.write("[Update]\nPage=http://example.com/check?a=1,b=2\nEmpty=\n");
    file.close();

    platform::Profile profile(platform::toAnsi(iniPath()));
    EXPECT_EQ(profile.value("Update/Page", ""), "http://example.com/check?a=1,b=2");
    EXPECT_EQ(profile.value("Update/Empty", "fallback"), "");
}

} // namespace
