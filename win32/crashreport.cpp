// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unhandled-exception filter: one line on standard error, then the end.
#include "win32/crashreport.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace win32 {
namespace {

// The report is put together in a buffer on the stack: after a fault the heap
// may be what broke, so nothing here allocates, formats through the C library
// or takes a lock.
class Line {
public:
    void text(const char *s)
    {
        while (*s && m_size < sizeof m_buffer)
            m_buffer[m_size++] = *s++;
    }
    // 0x and DIGITS hexadecimal digits, as a debugger shows codes and addresses.
    void hex(std::uint64_t value, int digits)
    {
        text("0x");
        for (int shift = 4 * (digits - 1); shift >= 0 && m_size < sizeof m_buffer; shift -= 4)
            m_buffer[m_size++] = "0123456789ABCDEF"[(value >> shift) & 0xF];
    }
    void write() const
    {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), m_buffer, DWORD(m_size), &written, nullptr);
    }

private:
    char m_buffer[256];
    std::size_t m_size = 0;
};

LONG WINAPI onUnhandled(EXCEPTION_POINTERS *exception)
{
    const EXCEPTION_RECORD &record = *exception->ExceptionRecord;
    Line line;
    line.text("tajnovka: Unhandled exception ");
    line.hex(record.ExceptionCode, 8);
    line.text(" at ");
    line.hex(reinterpret_cast<std::uintptr_t>(record.ExceptionAddress), 16);
    // An access violation says what it tried and where.
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
        const ULONG_PTR operation = record.ExceptionInformation[0];
        line.text(operation == 0 ? ", reading " : operation == 1 ? ", writing " : ", executing ");
        line.hex(record.ExceptionInformation[1], 16);
    }
    // Where the program lies, to find the address among its symbols.
    line.text("; program at ");
    line.hex(reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr)), 16);
    line.text("\n");
    line.write();
    // At once: whatever the program would still run on its way out (static
    // destructors, the DLLs' detach) may meet the same broken state. The code
    // is Windows' own for the fault, which is never 0.
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void reportCrashes() { SetUnhandledExceptionFilter(onUnhandled); }

} // namespace win32
