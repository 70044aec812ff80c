// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the game's own code makes (win32::Fonts, for each of the layout's
// fonts) resolve to the faces it names, Arial and Courier New, which every
// Windows has and Wine has not: the Wine prefix replaces them with the
// metric-compatible Liberation faces that the Debian build draws in, so the
// layout's sizes hold on both. This prints, for each of the layout's fonts
// and a sample text, the face GDI says it gave, the name inside the font
// file, and the size of the text with how many of its letters the font
// lacks:
//   FACE|GOT|FULL NAME|WIDTHxHEIGHT|MISSING|ok (or FAIL)
// and last "fonts: all as expected" when every line is.
#include "form/form1layout.h"
#include "win32/look.h"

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
    const form::Font &font;
    const wchar_t *face;
    const wchar_t *text;
    SIZE expected; // {0, 0}: any size
};

// GDI rounds every advance to whole pixels: six blanks of Arial Bold at 69 px
// are 6 × 19 = 114 px here, where Qt's fractional advances make them 115.
const Sample samples[] = {
    {TileFont, L"Arial", L"      ", {114, 77}},
    {TileFont, L"Arial", L"        ", {152, 77}},
    {TileFont, L"Arial", L"ĚŠČŘŽÝÁÍÉŮÚ ěščřžýáíéůú", {907, 77}},
    {WinMessageFont, L"Courier New", L"ě,ů", {51, 33}},
    {WindowFont, L"Arial", L"Co je na obrázku? Máte 23 bodů. Špatně.", {0, 0}},
    {ButtonFont, L"Arial", L"Ou Gey", {0, 0}},
};

} // namespace

int main()
{
    HDC dc = CreateCompatibleDC(nullptr);
    win32::Fonts fonts;
    bool allExpected = true;
    for (const Sample &sample : samples) {
        HGDIOBJ old = SelectObject(dc, fonts(sample.font));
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
        const bool anySize = sample.expected.cx == 0 && sample.expected.cy == 0;
        const bool expected = std::wcscmp(got, sample.face) == 0
            && (anySize || (size.cx == sample.expected.cx && size.cy == sample.expected.cy)) && missing == 0;
        allExpected = allExpected && expected;
        std::printf("%s|%s|%s|%ldx%ld|%d|%s\n", utf8(sample.face).c_str(), utf8(got).c_str(),
            fullName(dc).c_str(), size.cx, size.cy, missing, expected ? "ok" : "FAIL");
        SelectObject(dc, old);
    }
    DeleteDC(dc);
    if (allExpected)
        std::puts("fonts: all as expected");
    return allExpected ? 0 : 1;
}
