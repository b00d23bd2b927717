#include <tvkfwk/objects/Exception.h>

#include <system_error>

namespace
{
std::string DescribeFileError(DWORD lOsError, const char* lpszFileName)
{
    const std::string reason = std::system_category().message(static_cast<int>(lOsError));
    return lpszFileName && *lpszFileName ? std::string(lpszFileName) + ": " + reason : reason;
}

const char* DescribeArchiveError(CArchiveException::Cause cause)
{
    switch (cause)
    {
    case CArchiveException::readOnly:
        return "The archive is not open for storing.";
    case CArchiveException::writeOnly:
        return "The archive is not open for loading.";
    case CArchiveException::endOfFile:
        return "The file ends too early.";
    case CArchiveException::badClass:
        return "The file names an unknown class.";
    case CArchiveException::badSchema:
        return "The file is of an unknown version.";
    case CArchiveException::tooDeep:
        return "The file's records are nested too deeply.";
    default:
        return "The file is damaged.";
    }
}
} // namespace

CException::CException(const std::string& description) : std::runtime_error(description) {}

CException::~CException() = default;

CUserException::CUserException() : CException("The operation was abandoned.") {}

CResourceException::CResourceException() : CException("A system resource is not available.") {}

CFileException::CFileException(DWORD lOsError, const char* lpszFileName)
    : CException(DescribeFileError(lOsError, lpszFileName)), m_lOsError(lOsError)
{
}

CArchiveException::CArchiveException(Cause cause) : CException(DescribeArchiveError(cause)), m_cause(cause) {}
