#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

#include <stdexcept>
#include <string>

/// The base of the framework's exceptions. They are thrown by value and caught by reference.
class TVKFWK_API CException : public std::runtime_error
{
public:
    explicit CException(const std::string& description);
    ~CException() override;
};

/// Abandons an operation whose failure needs no further message.
class TVKFWK_API CUserException : public CException
{
public:
    CUserException();
};

/// The system refused a window, a device context or another resource.
class TVKFWK_API CResourceException : public CException
{
public:
    CResourceException();
};

/// A file could not be opened, read, written or replaced.
class TVKFWK_API CFileException : public CException
{
public:
    explicit CFileException(DWORD lOsError = ERROR_SUCCESS, const char* lpszFileName = nullptr);

    /// The system's error code, such as ERROR_DISK_FULL.
    DWORD m_lOsError;
};

/// An archive is damaged, or was used against its direction.
class TVKFWK_API CArchiveException : public CException
{
public:
    enum Cause
    {
        genericException, ///< A value that the format does not allow.
        readOnly,         ///< Writing to a loading archive.
        writeOnly,        ///< Reading from a storing archive.
        endOfFile,        ///< A read, a length or a count reaches beyond the end.
        badIndex,
        badClass,
        badSchema,
        tooDeep ///< Records nest beyond the limit.
    };

    explicit CArchiveException(Cause cause = genericException);

    Cause m_cause;
};
