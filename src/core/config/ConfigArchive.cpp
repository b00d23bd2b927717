// The archives over configuration files, and who owns the files beneath them.

#include <tvkui/core/ConfigFile.h>

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/files/MemFile.h>
#include <tvkfwk/files/ReplacementFile.h>
#include <tvkfwk/module/Resources.h>
#include <tvkui/core/ResourceIds.h>

#include <map>
#include <memory>
#include <mutex>

namespace
{

/// A factory default, read in place from the resource's memory.
class WResConfigFile : public CMemFile
{
public:
    bool Load(UINT nResourceID)
    {
        const auto bytes = FindResourceBytes(MAKEINTRESOURCE(LOWORD(nResourceID)), MAKEINTRESOURCE(RT_TVKUI_CONFIG));
        Attach(bytes.data(), bytes.size());
        return !bytes.empty();
    }
};

/// The files that the library has opened for archives. The thread that loads the shortcut keys uses it too.
class ConfigFileMap
{
public:
    void Keep(const CArchive* pArchive, std::unique_ptr<CFile> pFile)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Files[pArchive] = std::move(pFile);
    }

    /// Null when the archive's file is the caller's.
    std::unique_ptr<CFile> Take(const CArchive* pArchive)
    {
        const std::scoped_lock lock(m_Mutex);
        auto node = m_Files.extract(pArchive);
        return node ? std::move(node.mapped()) : nullptr;
    }

private:
    std::mutex m_Mutex;
    std::map<const CArchive*, std::unique_ptr<CFile>> m_Files;
};

ConfigFileMap g_ConfigFileMap;

CArchive* CreateOwningArchive(BOOL bLoad, const char* lpszTitle, DWORD dwTag, int* pnVersion,
                              std::unique_ptr<CFile> pFile)
{
    CArchive* pArchive = CreateConfigArchive(bLoad, lpszTitle, dwTag, pnVersion, pFile.get());
    if (pArchive)
        g_ConfigFileMap.Keep(pArchive, std::move(pFile));
    return pArchive;
}

bool Complete(CArchive& archive, CFile* pOwnFile)
{
    try
    {
        archive.Close();
        if (auto* pReplacement = dynamic_cast<ReplacementFile*>(pOwnFile))
            pReplacement->Commit();
        return true;
    }
    catch (const std::exception&)
    {
        archive.Abort();
        return false;
    }
}

} // namespace

CArchive* OpenConfigArchive(BOOL bLoad, const char* lpszTitle, DWORD dwTag, int* pnVersion, const char* lpszName,
                            const char* lpszExtension, const char* lpszPrefix, BOOL bFullPath)
{
    std::unique_ptr<CFile> pFile = bLoad ? std::make_unique<CFile>() : std::make_unique<ReplacementFile>();
    if (!OpenConfigFile(pFile.get(), bLoad, lpszName, lpszExtension, lpszPrefix, bFullPath))
        return nullptr;
    return CreateOwningArchive(bLoad, lpszTitle, dwTag, pnVersion, std::move(pFile));
}

CArchive* CreateConfigArchive(BOOL bLoad, const char* lpszTitle, DWORD dwTag, int* pnVersion, CFile* pFile)
{
    try
    {
        auto pArchive = std::make_unique<CArchive>(pFile, bLoad ? CArchive::load : CArchive::store);
        *pnVersion = SerialiseConfigHeader(pArchive.get(), lpszTitle, dwTag, *pnVersion);
        return *pnVersion < 0 ? nullptr : pArchive.release();
    }
    catch (const CException&)
    {
        return nullptr;
    }
}

CArchive* OpenResConfigArchive(const char* lpszTitle, DWORD dwTag, int* pnVersion, UINT nResourceID)
{
    auto pFile = std::make_unique<WResConfigFile>();
    return pFile->Load(nResourceID) ? CreateOwningArchive(TRUE, lpszTitle, dwTag, pnVersion, std::move(pFile))
                                    : nullptr;
}

BOOL CloseConfigArchive(CArchive* pArchive)
{
    if (!pArchive)
        return TRUE;

    const std::unique_ptr<CFile> pOwnFile = g_ConfigFileMap.Take(pArchive);
    const std::unique_ptr<CArchive> archive(pArchive);

    // Whoever took the archive off its file may have dropped part of the body.
    return archive->GetFile() && Complete(*archive, pOwnFile.get());
}

void AbandonConfigArchive(CArchive* pArchive)
{
    if (pArchive)
        pArchive->Abort();
    CloseConfigArchive(pArchive);
}
