// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout is measured in Arial and Courier New, which every Windows has and
// Wine has not: the Wine prefix replaces them with the metric-compatible
// Liberation fonts. This prints, for each font the game asks for, the face
// GDI says it gave, the name inside the font file, and the size of a sample
// text with how many of its letters the font lacks:
//   FACE|GOT|FULL NAME|WIDTHxHEIGHT|MISSING|ok (or FAIL)
// and last "fonts: all as expected" when every line is.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t *text)
{
    std::string out(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    out.pop_back();
    return out;
}

// The name inside the font file, e.g. "Liberation Sans Bold", where GDI
// reports a replacement under the name that was asked for.
std::string fullName(HDC dc)
{
    const UINT bytes = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (bytes == 0)
        return "?";
    std::vector<char> buffer(bytes);
    auto *metrics = reinterpret_cast<OUTLINETEXTMETRICW *>(buffer.data());
    if (!GetOutlineTextMetricsW(dc, bytes, metrics))
        return "?";
    return utf8(reinterpret_cast<const wchar_t *>(
        buffer.data() + reinterpret_cast<std::uintptr_t>(metrics->otmpFaceName)));
}

struct Sample {
    const wchar_t *face;
    int pixels; // the em height, asked for as a negative lfHeight
    bool italic;
    const wchar_t *text;
    SIZE expected;
};

// Both fonts bold. GDI rounds every advance to whole pixels: six blanks of
// Arial Bold at 69 px are 6 × 19 = 114 px here, where Qt's fractional advances
// make them 115.
const Sample samples[] = {
    {L"Arial", 69, false, L"      ", {114, 77}},
    {L"Arial", 69, false, L"        ", {152, 77}},
    {L"Arial", 69, false, L"ĚŠČŘŽÝÁÍÉŮÚ ěščřžýáíéůú", {907, 77}},
    {L"Courier New", 29, true, L"ě,ů", {51, 33}},
};

} // namespace

int main()
{
    HDC dc = CreateCompatibleDC(nullptr);
    bool allExpected = true;
    for (const Sample &sample : samples) {
        HFONT font
            = CreateFontW(-sample.pixels, 0, 0, 0, FW_BOLD, sample.italic, FALSE, FALSE, DEFAULT_CHARSET,
                OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, sample.face);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, got);
        const int length = static_cast<int>(std::wcslen(sample.text));
        SIZE size = {};
        GetTextExtentPoint32W(dc, sample.text, length, &size);
        WORD glyphs[64] = {};
        GetGlyphIndicesW(dc, sample.text, length, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
        int missing = 0;
        for (int i = 0; i < length; ++i)
            missing += glyphs[i] == 0xffff;
        const bool expected = std::wcscmp(got, sample.face) == 0 && size.cx == sample.expected.cx
            && size.cy == sample.expected.cy && missing == 0;
        allExpected = allExpected && expected;
        std::printf("%s|%s|%s|%ldx%ld|%d|%s\n", utf8(sample.face).c_str(), utf8(got).c_str(),
            fullName(dc).c_str(), size.cx, size.cy, missing, expected ? "ok" : "FAIL");
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
    if (allExpected)
        std::puts("fonts: all as expected");
    return allExpected ? 0 : 1;
}
