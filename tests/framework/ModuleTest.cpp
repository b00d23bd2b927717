#include "extension/ExtensionIds.h"
#include "rig/Files.h"

#include <gmock/gmock.h>
#include <tvkfwk/framework.h>

using testing::ElementsAre;

namespace
{
class HostObject : public CObject
{
    DECLARE_DYNCREATE(HostObject)
};

class Modules : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(hExtension); }
    void TearDown() override { Unload(); }

    void Unload()
    {
        if (hExtension)
            FreeLibrary(std::exchange(hExtension, nullptr));
    }

    HMODULE hExtension = LoadLibrary("test_extension.dll");
};

CRuntimeClass* LoadClass(const Bytes& bytes, UINT* pwSchema = nullptr)
{
    CMemFile file;
    file.Attach(bytes.data.data(), bytes.Size());
    CArchive ar(&file, CArchive::load);
    return CRuntimeClass::Load(ar, pwSchema);
}
} // namespace

IMPLEMENT_DYNCREATE(HostObject, CObject)

TEST_F(Modules, ClassesOfEveryModuleAreFoundByNameAndMakeObjects)
{
    EXPECT_EQ(CRuntimeClass::FromName("HostObject"), RUNTIME_CLASS(HostObject));
    EXPECT_EQ(CRuntimeClass::FromName("CMenu"), RUNTIME_CLASS(CMenu));
    EXPECT_EQ(RUNTIME_CLASS(CMenu)->CreateObject(), nullptr);

    const CRuntimeClass* pClass = CRuntimeClass::FromName("ExtensionFile");
    ASSERT_TRUE(pClass);
    const std::unique_ptr<CObject> pObject(pClass->CreateObject());
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(HostObject)));
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CMemFile, pObject.get()));
}

TEST_F(Modules, AClassIsStoredAsItsSchemaAndName)
{
    const Bytes expected = Bytes().U16(7).U16(13).Raw("ExtensionFile");
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CRuntimeClass::FromName("ExtensionFile")->Store(ar);
    ar.Close();
    EXPECT_EQ((Bytes{{file.GetBytes().begin(), file.GetBytes().end()}}), expected);

    UINT wSchema = 0;
    EXPECT_EQ(LoadClass(expected, &wSchema), CRuntimeClass::FromName("ExtensionFile"));
    EXPECT_EQ(wSchema, 7u);
    EXPECT_EQ(LoadClass(Bytes().U16(0).U16(7).Raw("Unknown")), nullptr);
    EXPECT_EQ(LoadClass(Bytes().U16(0).U16(64).Raw(std::string(64, 'x'))), nullptr);
}

TEST_F(Modules, ResourcesComeFromTheApplicationFirstAndThenFromExtensions)
{
    EXPECT_EQ(CString::FromResource(IDS_IN_BOTH_MODULES), "application");
    EXPECT_EQ(CString::Formatted(IDS_IN_EXTENSION, CString("Box"), 3), "Box has 3 items");
    EXPECT_THAT(FindResourceBytes(MAKEINTRESOURCE(IDR_EXTENSION_DATA), RT_RCDATA), ElementsAre('a', 'b', 'c'));

    CMenu menu;
    CString text;
    ASSERT_TRUE(menu.LoadMenu(IDR_EXTENSION_MENU));
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Only");

    EXPECT_FALSE(text.LoadString(IDS_IN_NO_MODULE));
    EXPECT_FALSE(text.LoadString(0x10000 + IDS_IN_BOTH_MODULES));
}

TEST_F(Modules, AnUnloadedModuleTakesItsClassesAndResourcesAlong)
{
    Unload();
    EXPECT_EQ(CRuntimeClass::FromName("ExtensionFile"), nullptr);
    EXPECT_EQ(CString::FromResource(IDS_IN_EXTENSION), "");
}
