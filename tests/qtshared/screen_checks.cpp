/*
 * Test helpers that check a window against the screen it is shown on: its frame and designed
 * geometry, whether every control can be scrolled into view, which font face it uses, how tall its
 * text is drawn, whether captions fit, and how many pixels a focus change alters. Each helper
 * reports through gtest expectations, naming the failing control as window.control through NameOf.
 * ExpectEveryControlReachable scrolls while it checks and resets both scroll bars to zero at the
 * end. PixelsChangedByFocus activates the window and moves the keyboard focus, so it leaves the
 * focus on the control it measured.
 */
#include "tests/qtshared/screen_checks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {

// Both object names, so a failure message says which window and which control.
QString NameOf(const QWidget& widget) { return widget.window()->objectName() + QLatin1Char('.') + widget.objectName(); }

// Rows of the image that hold a pixel darker than the background.
int InkHeight(const QImage& image) {
    // -1 means no dark row found yet.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                // top is set only once, at the first inked row; bottom moves to each later inked
                // row.
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    // Counts from the first to the last inked row inclusive, blank rows between included: inked
    // rows 3 and 12 give 10. An image without ink gives 0.
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

void ExpectInsideTheScreen(const QWidget& window, QPoint designedTopLeft, QSize designedSize) {
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << window.objectName().toStdString() << " frame " << frame.x() << "," << frame.y() << " " << frame.width()
        << "x" << frame.height() << " outside the screen's " << available.width() << "x" << available.height();
    // The designed place and size are checked only where the designed frame fits the available
    // area; on a smaller screen the window may be moved or shrunk.
    const QRect designed(designedTopLeft, designedSize);
    if (available.contains(designed)) {
        EXPECT_EQ(frame.topLeft(), designedTopLeft) << window.objectName().toStdString();
        EXPECT_EQ(window.size(), designedSize) << window.objectName().toStdString();
    }
}

void ExpectEveryControlReachable(QWidget& window) {
    auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScreenScrollArea"));
    ASSERT_NE(area, nullptr) << window.objectName().toStdString();
    QWidget* content = area->widget();
    ASSERT_NE(content, nullptr);
    // Only direct children of the scrolled content, and only visible, named ones, are checked.
    for (QWidget* control : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&window) || control->objectName().isEmpty()) continue;
        // Controls keep their designed sizes, and the content is large enough to hold them.
        EXPECT_TRUE(QRect(QPoint(0, 0), content->size()).contains(control->geometry()))
            << NameOf(*control).toStdString();
        // Zero margins scroll just far enough to show the control.
        area->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        const QRect viewport = area->viewport()->rect();
        // A control larger than the viewport can never be wholly shown, so only an overlap is
        // required of it.
        if (control->width() <= viewport.width() && control->height() <= viewport.height())
            EXPECT_TRUE(viewport.contains(shown)) << NameOf(*control).toStdString() << " not brought into view";
        else
            EXPECT_TRUE(viewport.intersects(shown)) << NameOf(*control).toStdString() << " not brought into view";
    }
    // Back to the top-left, so later checks start from the unscrolled view.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
}

void ExpectTextDrawnAtTheScreensScale(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QScreen* screen = window.screen();
    // The classic face is expected only at a ratio of exactly 1 and a logical dpi that rounds to
    // 96; 1.5, 2 or another dpi take the other branch.
    const bool atItsSize = scale == 1.0 && qRound(screen->logicalDotsPerInchY()) == 96;
    const QFontInfo face(window.font());
    if (atItsSize)
        EXPECT_EQ(face.family().toStdString(), "MS Sans Serif") << window.objectName().toStdString();
    else {
        EXPECT_NE(face.family().toStdString(), "MS Sans Serif") << window.objectName().toStdString();
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName())) << face.family().toStdString();
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Hidden, empty and pixmap labels have no letters to measure.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        // The grabbed image is in device pixels, hence the scale factor below: a line height of 13
        // at scale 2 needs at least 15.6 inked rows.
        const QImage drawn = label->grab().toImage();
        const QFontMetrics metrics(label->font());
        // The letters, with capitals or brackets, reach well over half of the
        // line's height, counted in the screen's device pixels.
        EXPECT_GE(InkHeight(drawn), 0.6 * metrics.height() * scale)
            << NameOf(*label).toStdString() << " \"" << label->text().toStdString() << "\" at scale " << scale;
    }
}

void ExpectCaptionsFit(QWidget& window) {
    // Checks both the text's advance against the room and the font's line height against the
    // height.
    const auto fits = [](const QWidget& control, const QString& text, int room, int height) {
        const QFontMetrics metrics(control.font());
        EXPECT_LE(metrics.horizontalAdvance(text), room)
            << NameOf(control).toStdString() << " \"" << text.toStdString() << "\"";
        EXPECT_LE(metrics.height(), height) << NameOf(control).toStdString() << " \"" << text.toStdString() << "\"";
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || !label->pixmap().isNull()) continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // A wrapping label fits when its lines, broken at its width, fit its height.
            const QRect lines = QFontMetrics(label->font())
                                    .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
            EXPECT_LE(lines.height(), room.height())
                << NameOf(*label).toStdString() << " \"" << label->text().toStdString() << "\"";
        } else
            fits(*label, label->text(), room.width(), room.height());
    }
    // A push button's frame and margin take a few pixels on each side.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window)) fits(*button, button->text(), button->width() - 6, button->height() - 4);
    // Each tab is checked against its own rectangle, less 4 pixels of width.
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            fits(*tabs, tabs->tabText(i), tabs->tabRect(i).width() - 4, tabs->tabRect(i).height());
    // The arrow button takes the right end of a combo box.
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i) fits(*combo, combo->itemText(i), combo->width() - 20, combo->height());
}

int PixelsChangedByFocus(QWidget& window, QWidget& control, QWidget& elsewhere) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // On a small screen the control may first have to be scrolled into view.
    if (auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScreenScrollArea")))
        area->ensureWidgetVisible(&control, 4, 4);
    // Three pixels added on each side, so a focus frame drawn just outside the control is counted.
    const QRect around = QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).adjusted(-3, -3, 3, 3);
    // Focus goes elsewhere first so the control really changes state; processEvents lets the
    // repaint happen before each grab.
    elsewhere.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage before = window.grab(around).toImage();
    control.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &control);
    const QImage after = window.grab(around).toImage();
    // Both grabs cover the same rectangle, so the images have the same size and are compared pixel
    // by pixel.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}
