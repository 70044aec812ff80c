// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/tjpegimage.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h uses FILE and size_t without including their headers
#include <memory>
#include <new>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Everything one pass of libjpeg over the bytes needs, plain data only: a
// failure longjmps out of libjpeg, and no C++ object may be skipped on the way.
// It lives on the heap: after a longjmp, locals of the function that called
// setjmp and changed since are indeterminate, and the session always changes.
struct Session {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    jpeg_progress_mgr progress;
    std::jmp_buf failed;
};

// libjpeg hands its callbacks the session's first member.
static_assert(offsetof(Session, info) == 0);
Session &sessionOf(j_common_ptr info) { return *reinterpret_cast<Session *>(info); }

// libjpeg's own error_exit ends the process; ours returns to the function that
// started the session, which cleans up and reports the code.
[[noreturn]] void errorExit(j_common_ptr info) { std::longjmp(sessionOf(info).failed, 1); }

// Warnings (a file cut short, damaged data) still give a picture to show, and
// nobody reads the console of a desktop game.
void outputMessage(j_common_ptr) { }

void limitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > TJPEGImage::MaxScans) {
        info->err->msg_code = TJPEGImage::TooManyScansCode;
        errorExit(info);
    }
}

// Sets up error handling; call it before setjmp, and run everything else of
// the session after it.
void prepare(Session &session)
{
    session.info.err = jpeg_std_error(&session.error);
    session.error.error_exit = errorExit;
    session.error.output_message = outputMessage;
    session.progress.progress_monitor = limitScans;
}

// Reads the header and refuses what is beyond the limits.
void readHeader(Session &session, const unsigned char *data, std::size_t size)
{
    jpeg_decompress_struct &info = session.info;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = TJPEGImage::MaxMemory;
    info.progress = &session.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > TJPEGImage::MaxDimension || info.image_height > TJPEGImage::MaxDimension)
        ERREXIT1(&info, JERR_IMAGE_TOO_BIG, TJPEGImage::MaxDimension);
}

// One pass of libjpeg over data: reads the header, hands the decompressor to
// work, and destroys it again, after a failure too. Returns 0, or libjpeg's
// message code once it failed. A failure longjmps out of work, so work keeps
// no C++ object that needs destroying.
template<class Work> int runSession(const unsigned char *data, std::size_t size, Work work)
{
    const auto session = std::make_unique<Session>();
    prepare(*session);
    if (setjmp(session->failed)) {
        jpeg_destroy_decompress(&session->info);
        return session->error.msg_code;
    }
    readHeader(*session, data, size);
    work(session->info);
    jpeg_destroy_decompress(&session->info);
    return 0;
}

// Decodes into bitmap every row down to the last one of part, and of them
// the columns that cover part, widened by libjpeg to whole blocks; the
// bitmap's offset is where it lies in the picture. The rows below are still
// read, though not turned into pixels, so that damage anywhere in the data
// fails as it does when the whole picture is decoded.
void decode(
    jpeg_decompress_struct &info, const form::Rect &part, TJPEGImage::PixelOrder order, Bitmap &bitmap)
{
    info.scale_num = 1;
    info.scale_denom = 1;
    info.out_color_space = order == TJPEGImage::PixelOrder::Rgb ? JCS_RGB : JCS_EXT_BGR;
    info.quantize_colors = FALSE;
    info.do_fancy_upsampling = TRUE;
    info.dct_method = JDCT_ISLOW;
    info.buffered_image = FALSE;
    jpeg_start_decompress(&info);

    const form::Rect picture {
        0, 0, static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    // A picture none of which can show is decoded whole: it costs little, and
    // its rows give the bitmap a size.
    form::Rect wanted = part.intersected(picture);
    if (wanted.isEmpty())
        wanted = picture;
    // Smoothing takes a pixel's colour from its neighbours in the next block
    // too, and libjpeg takes the edges of what it crops for the picture's own:
    // a margin of one colour sample keeps the pixels of the part exact.
    const int margin = info.max_h_samp_factor;
    wanted = wanted.adjusted(-margin, 0, margin, 0).intersected(picture);
    JDIMENSION left = static_cast<JDIMENSION>(wanted.left);
    JDIMENSION width = static_cast<JDIMENSION>(wanted.width);
    if (width < info.output_width)
        jpeg_crop_scanline(&info, &left, &width);
    bitmap.left = static_cast<int>(left);
    bitmap.width = static_cast<int>(width);
    bitmap.height = wanted.bottom();
    bitmap.stride = (bitmap.width * 3 + 3) / 4 * 4;
    // Without the memory the failure goes the way of libjpeg's own, once the
    // exception is over: a longjmp must leave no handler half done.
    bool allocated = true;
    try {
        bitmap.pixels.resize(std::size_t(bitmap.stride) * std::size_t(bitmap.height));
    } catch (const std::bad_alloc &) {
        allocated = false;
    }
    if (!allocated)
        ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    // A memory source never suspends, so every call delivers its row.
    while (info.output_scanline < static_cast<JDIMENSION>(bitmap.height)) {
        JSAMPROW row = bitmap.pixels.data() + std::size_t(info.output_scanline) * std::size_t(bitmap.stride);
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Skipping to the very end would stop reading, so the last row is read,
    // into memory libjpeg frees with the session.
    if (info.output_scanline < info.output_height) {
        jpeg_skip_scanlines(&info, info.output_height - 1 - info.output_scanline);
        JSAMPARRAY last = (*info.mem->alloc_sarray)(
            reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * info.output_components, 1);
        jpeg_read_scanlines(&info, last, 1);
    }
    jpeg_finish_decompress(&info);
}

} // namespace

TJPEGImage::TJPEGImage(const unsigned char *data, std::size_t size, PixelOrder order)
    : m_data(data)
    , m_dataSize(size)
    , m_order(order)
{
    const int code = runSession(m_data, m_dataSize, [this](jpeg_decompress_struct &info) {
        m_size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    });
    if (code)
        m_errorCode = code;
}

const Bitmap &TJPEGImage::bitmap(const form::Rect &part)
{
    if (m_decodeCount == 0 && !m_errorCode) {
        ++m_decodeCount;
        if (const int code = runSession(m_data, m_dataSize,
                [&](jpeg_decompress_struct &info) { decode(info, part, m_order, m_bitmap); })) {
            m_errorCode = code;
            m_bitmap = Bitmap();
        }
    }
    return m_bitmap;
}

std::string TJPEGImage::errorString() const
{
    return m_errorCode ? "JPEG error #" + std::to_string(*m_errorCode) : std::string();
}
