// The web, archive and workbook libraries are loaded on their first use,
// not at the program's start: with what they bring along (the TLS, LDAP,
// Kerberos and compression libraries) they are half of the libraries a start
// would otherwise load and bind, for calls most sessions never make.
//
// Each function the program calls is defined here under the library's own
// name, with the header's own signature (the compiler checks each against
// it), and hidden, so the program's calls bind to these and a program that
// links a library itself still gets the real one. The first call of any of a
// library's functions opens the library by the name the build read from the
// library it found, and looks up every function the program calls of it: a
// library is usable whole or not at all, so a call never fails half-way
// through a piece of work (with a handle made and its free missing). A
// library that can't be opened, or lacks one of the functions, fails each
// call with a LibraryError naming it, which each engine turns into its own
// error.
//
// This file is compiled on its own (not in a batch), as it declares the
// libraries' functions hidden.

#include "common/LazyLibraries.h"

#pragma GCC visibility push(hidden)
#include <archive.h>
#include <archive_entry.h>
#include <curl/curl.h>
#define ZIP_EXTERN
#include <zip.h>
#include <xlsxwriter.h>
#pragma GCC visibility pop

#include <dlfcn.h>

#include <cstdarg>
#include <mutex>
#include <string>
#include <vector>

#include "LazyLibraryNames.h"

LibraryError::LibraryError(const QString &library, const QString &text)
    : std::runtime_error(text.toStdString()), m_library(library), m_text(text)
{
}

namespace {

struct Library {
    const char *soname;
    const char *what;
    // Every function of it the program calls, with where its address goes:
    // listed as this file is initialised, before any call.
    std::vector<std::pair<const char *, void **>> functions;
    std::once_flag opened;
    QString failure;  // why it can't be used; empty once it is open whole

    bool list(const char *name, void **address)
    {
        functions.emplace_back(name, address);
        return true;
    }
    void open()
    {
        void *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *why = dlerror();
            failure = QStringLiteral("The %1 library %2 could not be loaded (%3). Reinstall the program's packages, "
                                     "then start the program again.")
                          .arg(QLatin1String(what), QLatin1String(soname),
                               why ? QString::fromLocal8Bit(why) : QStringLiteral("no reason given"));
            return;
        }
        for (const auto &[name, address] : functions) {
            *address = dlsym(handle, name);
            if (!*address) {
                failure = QStringLiteral("The %1 library %2 has no function %3: it is not the version the program "
                                         "was built for. Reinstall the program's packages, then start the program "
                                         "again.")
                              .arg(QLatin1String(what), QLatin1String(soname), QLatin1String(name));
                for (const auto &f : functions)
                    *f.second = nullptr;
                dlclose(handle);
                return;
            }
        }
    }
    // Opens the library at the first call; throws while it can't be used.
    void use()
    {
        std::call_once(opened, [this] { open(); });
        if (!failure.isEmpty())
            throw LibraryError(QLatin1String(soname), failure);
    }
};

Library Curl{GARNAVO_SONAME_CURL, "web", {}, {}, {}};
Library Archive{GARNAVO_SONAME_ARCHIVE, "backup archive", {}, {}, {}};
Library Zip{GARNAVO_SONAME_ZIP, "workbook reading", {}, {}, {}};
Library Xlsx{GARNAVO_SONAME_XLSXWRITER, "workbook writing", {}, {}, {}};

}  // namespace

// Each function's address, listed with its library, and the function.
#define GARNAVO_LAZY(lib, ret, name, params, args)                                       \
    namespace {                                                                         \
    void *name##_address = nullptr;                                                     \
    [[maybe_unused]] const bool name##_listed = lib.list(#name, &name##_address);       \
    }                                                                                   \
    extern "C" ret name params                                                          \
    {                                                                                   \
        lib.use();                                                                      \
        return reinterpret_cast<ret(*) params>(name##_address) args;                    \
    }

GARNAVO_LAZY(Curl, void, curl_easy_cleanup, (CURL *curl), (curl))
GARNAVO_LAZY(Curl, CURL *, curl_easy_init, (), ())
GARNAVO_LAZY(Curl, CURLcode, curl_easy_perform, (CURL *curl), (curl))
GARNAVO_LAZY(Curl, const char *, curl_easy_strerror, (CURLcode a0), (a0))
GARNAVO_LAZY(Curl, void, curl_global_cleanup, (), ())
GARNAVO_LAZY(Curl, CURLcode, curl_global_init, (long flags), (flags))
GARNAVO_LAZY(Curl, struct curl_slist *, curl_slist_append, (struct curl_slist *list, const char *data), (list, data))
GARNAVO_LAZY(Curl, void, curl_slist_free_all, (struct curl_slist *list), (list))
GARNAVO_LAZY(Archive, __LA_MODE_T, archive_entry_filetype, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, void, archive_entry_free, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, const char *, archive_entry_hardlink, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, struct archive_entry *, archive_entry_new, (), ())
GARNAVO_LAZY(Archive, const char *, archive_entry_pathname, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, const char *, archive_entry_pathname_utf8, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, void, archive_entry_set_filetype, (struct archive_entry *a0, unsigned int a1), (a0, a1))
GARNAVO_LAZY(Archive, void, archive_entry_set_mtime, (struct archive_entry *a0, time_t a1, long a2), (a0, a1, a2))
GARNAVO_LAZY(Archive, void, archive_entry_set_pathname_utf8, (struct archive_entry *a0, const char *a1), (a0, a1))
GARNAVO_LAZY(Archive, void, archive_entry_set_perm, (struct archive_entry *a0, __LA_MODE_T a1), (a0, a1))
GARNAVO_LAZY(Archive, void, archive_entry_set_size, (struct archive_entry *a0, la_int64_t a1), (a0, a1))
GARNAVO_LAZY(Archive, la_int64_t, archive_entry_size, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_entry_size_is_set, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, const char *, archive_entry_symlink, (struct archive_entry *a0), (a0))
GARNAVO_LAZY(Archive, const char *, archive_error_string, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, la_ssize_t, archive_read_data, (struct archive *a0, void *a1, size_t a2), (a0, a1, a2))
GARNAVO_LAZY(Archive, int, archive_read_data_block, (struct archive *a, const void **buff, size_t *size, la_int64_t *offset), (a, buff, size, offset))
GARNAVO_LAZY(Archive, int, archive_read_data_skip, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_read_free, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, struct archive *, archive_read_new, (), ())
GARNAVO_LAZY(Archive, int, archive_read_next_header, (struct archive *a0, struct archive_entry **a1), (a0, a1))
GARNAVO_LAZY(Archive, int, archive_read_open_filename, (struct archive *a0, const char *_filename, size_t _block_size), (a0, _filename, _block_size))
GARNAVO_LAZY(Archive, int, archive_read_support_format_zip, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_read_support_format_zip_seekable, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_write_close, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, la_ssize_t, archive_write_data, (struct archive *a0, const void *a1, size_t a2), (a0, a1, a2))
GARNAVO_LAZY(Archive, int, archive_write_free, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_write_header, (struct archive *a0, struct archive_entry *a1), (a0, a1))
GARNAVO_LAZY(Archive, struct archive *, archive_write_new, (), ())
GARNAVO_LAZY(Archive, int, archive_write_open_filename, (struct archive *a0, const char *_file), (a0, _file))
GARNAVO_LAZY(Archive, int, archive_write_set_format_zip, (struct archive *a0), (a0))
GARNAVO_LAZY(Archive, int, archive_write_set_options, (struct archive *_a, const char *opts), (_a, opts))
GARNAVO_LAZY(Zip, void, zip_discard, (zip_t *z), (z))
GARNAVO_LAZY(Zip, int, zip_fclose, (zip_file_t *f), (f))
GARNAVO_LAZY(Zip, zip_file_t *, zip_fopen, (zip_t *z, const char *name, zip_flags_t flags), (z, name, flags))
GARNAVO_LAZY(Zip, zip_int64_t, zip_fread, (zip_file_t *f, void *buf, zip_uint64_t n), (f, buf, n))
GARNAVO_LAZY(Zip, zip_t *, zip_open, (const char *path, int flags, int *error), (path, flags, error))
GARNAVO_LAZY(Zip, int, zip_stat, (zip_t *z, const char *name, zip_flags_t flags, zip_stat_t *st), (z, name, flags, st))
GARNAVO_LAZY(Zip, void, zip_stat_init, (zip_stat_t *st), (st))
GARNAVO_LAZY(Xlsx, void, format_set_align, (lxw_format *format, uint8_t alignment), (format, alignment))
GARNAVO_LAZY(Xlsx, void, format_set_bg_color, (lxw_format *format, lxw_color_t color), (format, color))
GARNAVO_LAZY(Xlsx, void, format_set_bold, (lxw_format *format), (format))
GARNAVO_LAZY(Xlsx, void, format_set_border, (lxw_format *format, uint8_t style), (format, style))
GARNAVO_LAZY(Xlsx, void, format_set_font_color, (lxw_format *format, lxw_color_t color), (format, color))
GARNAVO_LAZY(Xlsx, void, format_set_font_size, (lxw_format *format, double size), (format, size))
GARNAVO_LAZY(Xlsx, void, format_set_num_format, (lxw_format *format, const char *num_format), (format, num_format))
GARNAVO_LAZY(Xlsx, void, format_set_pattern, (lxw_format *format, uint8_t index), (format, index))
GARNAVO_LAZY(Xlsx, char *, lxw_strerror, (lxw_error error_num), (error_num))
GARNAVO_LAZY(Xlsx, lxw_format *, workbook_add_format, (lxw_workbook *workbook), (workbook))
GARNAVO_LAZY(Xlsx, lxw_worksheet *, workbook_add_worksheet, (lxw_workbook *workbook, const char *sheetname), (workbook, sheetname))
GARNAVO_LAZY(Xlsx, lxw_error, workbook_close, (lxw_workbook *workbook), (workbook))
GARNAVO_LAZY(Xlsx, lxw_workbook *, workbook_new, (const char *filename), (filename))
GARNAVO_LAZY(Xlsx, lxw_workbook *, workbook_new_opt, (const char *filename, lxw_workbook_options *options), (filename, options))
GARNAVO_LAZY(Xlsx, void, worksheet_freeze_panes, (lxw_worksheet *worksheet, lxw_row_t row, lxw_col_t col), (worksheet, row, col))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_merge_range, (lxw_worksheet *worksheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row, lxw_col_t last_col, const char *string, lxw_format *format), (worksheet, first_row, first_col, last_row, last_col, string, format))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_set_column, (lxw_worksheet *worksheet, lxw_col_t first_col, lxw_col_t last_col, double width, lxw_format *format), (worksheet, first_col, last_col, width, format))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_write_datetime, (lxw_worksheet *worksheet, lxw_row_t row, lxw_col_t col, lxw_datetime *datetime, lxw_format *format), (worksheet, row, col, datetime, format))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_write_formula, (lxw_worksheet *worksheet, lxw_row_t row, lxw_col_t col, const char *formula, lxw_format *format), (worksheet, row, col, formula, format))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_write_number, (lxw_worksheet *worksheet, lxw_row_t row, lxw_col_t col, double number, lxw_format *format), (worksheet, row, col, number, format))
GARNAVO_LAZY(Xlsx, lxw_error, worksheet_write_string, (lxw_worksheet *worksheet, lxw_row_t row, lxw_col_t col, const char *string, lxw_format *format), (worksheet, row, col, string, format))

// The two variadic calls take one value after the option: a long, a pointer
// or a curl_off_t, which the x86-64 and AArch64 calling conventions pass
// alike, in the next integer register; it is passed on as it came.
namespace {
void *curl_easy_setopt_address = nullptr;
[[maybe_unused]] const bool curl_easy_setopt_listed = Curl.list("curl_easy_setopt", &curl_easy_setopt_address);
void *curl_easy_getinfo_address = nullptr;
[[maybe_unused]] const bool curl_easy_getinfo_listed = Curl.list("curl_easy_getinfo", &curl_easy_getinfo_address);
}  // namespace

extern "C" CURLcode curl_easy_setopt(CURL *curl, CURLoption option, ...)
{
    Curl.use();
    va_list ap;
    va_start(ap, option);
    void *value = va_arg(ap, void *);
    va_end(ap);
    return reinterpret_cast<CURLcode (*)(CURL *, CURLoption, ...)>(curl_easy_setopt_address)(curl, option, value);
}

extern "C" CURLcode curl_easy_getinfo(CURL *curl, CURLINFO info, ...)
{
    Curl.use();
    va_list ap;
    va_start(ap, info);
    void *out = va_arg(ap, void *);
    va_end(ap);
    return reinterpret_cast<CURLcode (*)(CURL *, CURLINFO, ...)>(curl_easy_getinfo_address)(curl, info, out);
}
