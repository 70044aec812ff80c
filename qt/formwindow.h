// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt window of a form: one painted surface that the form paints, with
// Qt's own entry and button above it. It hands the form the player's clicks,
// keys, resizes and activation, and shows what the form says.

#include "form/tform.h"

#include <QByteArray>
#include <QWidget>
#include <vector>

namespace qt {

class Accessible;

class FormWindow : public QWidget, public form::FormView {
    Q_OBJECT
public:
    // The form must outlive the window.
    explicit FormWindow(form::TForm &form, QWidget *parent = nullptr);
    ~FormWindow() override;

    form::TForm &form() const { return m_form; }
    // Qt's own control for the form's entry or button; nullptr for any other.
    QWidget *native(int control) const { return m_natives[std::size_t(control)]; }
    // The screen readers' objects of the form's nodes; none once the window
    // is being destroyed.
    Accessible *accessibleTree() const { return m_accessible; }
    Accessible &accessible() const { return *m_accessible; }

    // Sets the icon the layout names. The icon is the window manager's, not
    // part of any frame, so whoever shows the window may leave it till later.
    void loadIcon();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    form::Size measure(const form::Font &font, std::string_view text) override;
    form::Bytes resource(form::Resource resource) override;
    TJPEGImage::PixelOrder pixelOrder() override { return TJPEGImage::PixelOrder::Rgb; }
    void invalidate(const form::Rect &rect) override;
    void nativeChanged(int control) override;
    std::string text(int control) override;
    void moveFocus(form::Focus focus) override;
    void notify(form::Event event, form::Node node) override;
    void reportFailure(const std::string &message) override;

private:
    QWidget *createNative(int control);
    // The control whose toolkit counterpart this is, or -1.
    int controlOf(const QObject *object) const;

    form::TForm &m_form;
    std::vector<QWidget *> m_natives;
    Accessible *m_accessible = nullptr;
    bool m_movingFocus = false;
    // The bytes of each resource handed to the form, for as long as it lives.
    QByteArray m_resources[3];
};

} // namespace qt
