/*
 * Checks how a DocumentSet keeps its material file, the customer copy of that file and the system
 * records in step. The documents are built in memory and filled through their maps and counters;
 * one operation of the set then runs, and the test reads back the records, the counters and the
 * picture files. The picture files live in a temporary folder and hold short text instead of
 * images, because the tests look at whether a file exists and what it contains, not at how it
 * draws. Material records refer to a picture by bare name, and the folder and ".bmp" are added
 * around it.
 */
#include <filesystem>
#include <fstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "documents/DocumentSet.h"
#include "platform/files/Files.h"
#include "records/CSystemObject.h"

namespace fs = std::filesystem;

namespace {

// A document set on a temporary folder whose documents are made in memory.
class DocumentSetTest : public ::testing::Test {
protected:
    // Runs before each test, so no test sees records or files of another. The assertion ends the
    // test at once when the temporary folder could not be made, before paths are built on it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The closing slash matters: file names are joined straight onto the path members, as in
        // m_strCustMatPath + "MAT5002.bmp".
        const std::string root = tmp.path().toStdString() + "/";
        docs.m_strMaterialPath = root + "Material/";
        docs.m_strCustMatPath = root + "CustMat/";
        docs.m_strSystemPath = root + "System/";
        // The folders have to exist first, because an output stream creates a file but not the
        // folder around it.
        for (const std::string* p : {&docs.m_strMaterialPath, &docs.m_strCustMatPath, &docs.m_strSystemPath})
            fs::create_directories(*p);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pMaterialCustDoc = std::make_unique<CMaterialCustDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
    }

    static std::unique_ptr<CMaterialObject> material(const std::string& code,
                                                     const std::string& picture = "") {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strPicture = picture;
        return m;
    }
    static void touch(const std::string& path, const std::string& text = "bmp") {
        std::ofstream(path) << text;
    }

    // Flattens the map in its own order, so one comparison covers which keys are present, whose
    // record each key holds and how they are sorted, as in "5000=NEW0".
    std::vector<std::string> keys(const platform::RecordMap<CMaterialObject>& map) {
        std::vector<std::string> k;
        for (const auto& e : map)
            k.push_back(e.key + "=" + e.value->m_strCode);
        return k;
    }

    // Members are destroyed in reverse order, so the documents go before the folder they refer to
    // is deleted.
    QTemporaryDir tmp;
    DocumentSet docs;
};

} // namespace

// The copy's counter, 5003, is ahead of the material file's 5002, so the copy wins. Key 5000 is
// replaced, 5001 disappears because the copy lacks it, 5002 is added, and the ordinary material
// under key 1 stays.
TEST_F(DocumentSetTest, CustomerMaterialsThatNumberFurtherReplaceTheMaterialFilesOwn) {
    CMaterialDoc& mat = *docs.m_pMaterialDoc;
    mat.m_oMaterialMap.SetAt("1", material("ORD"));
    mat.m_oMaterialMap.SetAt("5000", material("OLD0"));
    mat.m_oMaterialMap.SetAt("5001", material("OLD1"));
    mat.m_nNextCustMaterialNo = 5002;
    CMaterialCustDoc& cust = *docs.m_pMaterialCustDoc;
    // Put in before 5000 on purpose: the result is expected in number order, not in the order of
    // the copy.
    cust.m_oMaterialMap.SetAt("5002", material("NEW2", "MAT5002"));
    cust.m_oMaterialMap.SetAt("5000", material("NEW0"));
    cust.m_oMaterialMap.SetAt("5003", material("BEYOND")); // past its own counter: not taken
    cust.m_nNextCustMaterialNo = 5003;
    touch(docs.m_strCustMatPath + "MAT5002.bmp");

    docs.ReloadCustomerMatData();
    EXPECT_EQ(mat.m_nNextCustMaterialNo, 5003);
    EXPECT_EQ(keys(mat.m_oMaterialMap), (std::vector<std::string>{"1=ORD", "5000=NEW0", "5002=NEW2"}));
    // The picture moves with its material.
    EXPECT_TRUE(fs::exists(docs.m_strMaterialPath + "MAT5002.bmp"));
    EXPECT_FALSE(fs::exists(docs.m_strCustMatPath + "MAT5002.bmp"));
    // Copies, not shared records.
    mat.m_oMaterialMap.Lookup("5000")->m_strCode = "CHANGED";
    EXPECT_EQ(cust.m_oMaterialMap.Lookup("5000")->m_strCode, "NEW0");
}

// The counters decide, not the contents: both stand at 5001, so MINE stays although the copy holds
// a different record under the same key.
TEST_F(DocumentSetTest, EqualNumbersChangeNothing) {
    docs.m_pMaterialDoc->m_oMaterialMap.SetAt("5000", material("MINE"));
    docs.m_pMaterialDoc->m_nNextCustMaterialNo = 5001;
    docs.m_pMaterialCustDoc->m_oMaterialMap.SetAt("5000", material("COPY"));
    docs.m_pMaterialCustDoc->m_nNextCustMaterialNo = 5001;
    docs.ReloadCustomerMatData();
    EXPECT_EQ(keys(docs.m_pMaterialDoc->m_oMaterialMap), (std::vector<std::string>{"5000=MINE"}));
}

// One record with a counter of two thousand million: stepping through each number from 5000
// upwards would take about that many lookups. The counter is still taken over as it stands, along
// with the single record that exists.
TEST_F(DocumentSetTest, HugeCounterFromADamagedFileDoesNotLoop) {
    docs.m_pMaterialCustDoc->m_nNextCustMaterialNo = 2000000000;
    docs.m_pMaterialCustDoc->m_oMaterialMap.SetAt("5000", material("C"));
    docs.ReloadCustomerMatData();
    EXPECT_EQ(docs.m_pMaterialDoc->m_nNextCustMaterialNo, 2000000000);
    EXPECT_EQ(keys(docs.m_pMaterialDoc->m_oMaterialMap), (std::vector<std::string>{"5000=C"}));
}

// The opposite direction: records from 5000 up go into the copy in number order, while key 7 is
// left out. The stale record and its picture both have to go.
TEST_F(DocumentSetTest, CustomerMaterialCopyIsRebuiltFromTheMaterialFile) {
    CMaterialDoc& mat = *docs.m_pMaterialDoc;
    mat.m_oMaterialMap.SetAt("7", material("ORD"));
    mat.m_oMaterialMap.SetAt("5001", material("C1", "MAT5001"));
    mat.m_oMaterialMap.SetAt("5000", material("C0"));
    mat.m_nNextCustMaterialNo = 5002;
    touch(docs.m_strMaterialPath + "MAT5001.bmp");
    CMaterialCustDoc& cust = *docs.m_pMaterialCustDoc;
    cust.m_oMaterialMap.SetAt("5000", material("STALE", "MATOLD"));
    touch(docs.m_strCustMatPath + "MATOLD.bmp");

    docs.SaveCustomerMatData();
    EXPECT_EQ(cust.m_nNextCustMaterialNo, 5002);
    EXPECT_EQ(keys(cust.m_oMaterialMap), (std::vector<std::string>{"5000=C0", "5001=C1"}));
    EXPECT_FALSE(fs::exists(docs.m_strCustMatPath + "MATOLD.bmp"));
    EXPECT_TRUE(fs::exists(docs.m_strCustMatPath + "MAT5001.bmp"));
    EXPECT_TRUE(fs::exists(docs.m_strMaterialPath + "MAT5001.bmp")) << "copied, not moved";
}

// The first line at least 0.9 times the system's width gives the category: 70 gives 63, so 62 is
// too thin, 63 is taken, and the thicker line after it is not considered. The icon's file name
// ends in the system's key, 4.
TEST_F(DocumentSetTest, CategoryFixUpAboveSystemVersion37) {
    // Builds the record afresh for each run, so the second run cannot pass on results of the
    // first. The earlier record is removed, so a pointer from a previous call must be replaced by
    // the new one.
    auto makeSystem = [&] {
        docs.m_pSystemDoc->m_oSystemMap.RemoveAll();
        auto& sys = docs.m_pSystemDoc->m_oSystemMap.SetAt("4", std::make_unique<CSystemObject>());
        sys.m_nOuterWidthThk = 70; // threshold trunc(63.0) = 63
        auto line = [](const char* code, std::int32_t thick, const char* pic) {
            auto l = std::make_unique<COrderMaterialObject>();
            l->m_strCode = code;
            l->m_nThickness = thick;
            l->m_strPicture = pic;
            return l;
        };
        sys.m_oInLenWList_OutPage.SetAt("1", line("THIN", 62, "MAT1"));
        sys.m_oInLenWList_OutPage.SetAt("2", line("FIRST", 63, "MAT2"));
        sys.m_oInLenWList_OutPage.SetAt("3", line("SECOND", 80, "MAT3"));
        sys.m_dMulThk = 50.9; // threshold trunc(45.81) = 45, nothing thick enough
        sys.m_oInLenList_MulPage.SetAt("1", line("M", 44, "MAT9"));
        sys.m_strVentCategory = "KEEP";
        return &sys;
    };
    touch(docs.m_strMaterialPath + "mat2.bmp", "picture two"); // found regardless of case

    // The last version at which nothing may change; the same data at 38 gets its category.
    docs.m_versions.system = 37;
    CSystemObject* sys = makeSystem();
    docs.UpdateSystemCategoryData();
    EXPECT_EQ(sys->m_strOuterCategory, "");

    docs.m_versions.system = 38;
    sys = makeSystem();
    docs.UpdateSystemCategoryData();
    EXPECT_EQ(sys->m_strOuterCategory, "FIRST");
    EXPECT_EQ(sys->m_strOuterIcon, "SysOCat4.bmp");
    // Reading the text back proves that the picture came from the chosen line, which the mere
    // existence of the file would not.
    std::ifstream copied(docs.m_strSystemPath + "SysOCat4.bmp");
    std::string text;
    std::getline(copied, text);
    EXPECT_EQ(text, "picture two");
    EXPECT_EQ(sys->m_strMullionCategory, "");
    EXPECT_EQ(sys->m_strMullionIcon, "");
    EXPECT_EQ(sys->m_strVentCategory, "KEEP");
    EXPECT_EQ(sys->m_strTransomeCategory, "") << "an empty list leaves the member";
}
