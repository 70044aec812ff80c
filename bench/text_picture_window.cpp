// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Qt developer would write first to show a line of text and the game's
// picture: a window of the game's size with two QLabels, the text in Liberation
// Sans 8 pt and the embedded JPEG read with QImageReader.

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text and picture"));
    window.resize(593, 477);

    QLabel text(QStringLiteral("Co je na obrázku?"), &window);
    text.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    text.move(32, 8);

    QImageReader reader(QStringLiteral(":/picture/tropka.jpg"));
    QLabel picture(&window);
    picture.setPixmap(QPixmap::fromImage(reader.read()));
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setGeometry(0, 40, 593, 437);

    window.show();
    return application.exec();
}
