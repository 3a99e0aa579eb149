// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tip_window.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "controls/nvo_tooltips.h"
#include "host/gui/colors.h"

namespace {

// The system's usual timing: the pause before a tip and its display time.
constexpr int kInitialMs = 500;
constexpr int kAutoPopMs = 5000;

constexpr int kCursorHeight = 20;  // a rectangular tip shows below the pointer
constexpr int kPadX = 3;
constexpr int kPadY = 2;
constexpr int kBalloonPad = 8;
constexpr int kBalloonRadius = 7;
constexpr int kStemHeight = 12;
constexpr int kStemLeft = 14;  // the stem's point, from the balloon's left
constexpr int kIconSize = 16;

QStyle::StandardPixmap titleIcon(int icon) {
    switch (icon) {
        case 2:
            return QStyle::SP_MessageBoxWarning;
        case 3:
            return QStyle::SP_MessageBoxCritical;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// The balloon's outline: a rounded body with a stem rising from its top to
// the point it shows for, inset by `inset` pixels.
QPainterPath balloonPath(QSizeF size, qreal inset) {
    const qreal i = inset, r = kBalloonRadius, s = kStemHeight, d = 2 * kBalloonRadius;
    const qreal w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(kStemLeft + i, i);
    path.lineTo(kStemLeft + i, s + i);
    path.lineTo(r + i, s + i);
    path.arcTo(QRectF(i, s + i, d, d), 90, 90);
    path.lineTo(i, h - i - r);
    path.arcTo(QRectF(i, h - i - d, d, d), 180, 90);
    path.lineTo(w - i - r, h - i);
    path.arcTo(QRectF(w - i - d, h - i - d, d, d), 270, 90);
    path.lineTo(w - i, s + i + r);
    path.arcTo(QRectF(w - i - d, s + i, d, d), 0, 90);
    path.lineTo(kStemLeft + s, s + i);
    path.closeSubpath();
    return path;
}

}  // namespace

TipWindow::TipWindow(bool balloon)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput),
      balloon_(balloon),
      background_(host::systemColor(host::kColorInfoBackground)) {
    setObjectName(QStringLiteral("tooltips_class32"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    initial_.setSingleShot(true);
    initial_.setInterval(kInitialMs);
    autoPop_.setSingleShot(true);
    autoPop_.setInterval(kAutoPopMs);
    connect(&initial_, &QTimer::timeout, this, &TipWindow::popUp);
    connect(&autoPop_, &QTimer::timeout, this, [this] {
        hideTip();
        spent_ = true;  // not again until the pointer leaves the tool
    });
}

TipWindow::~TipWindow() {
    for (const Tool& t : tools_) {
        if (t.owner) t.owner->removeEventFilter(this);
    }
}

bool TipWindow::addTool(QWidget* owner, int uid, int flags, const QRect& rect,
                        const QString& text) {
    if (owner == nullptr || find(owner, uid) != nullptr) return false;
    tools_.push_back({owner, uid, flags, rect, text});
    // Watched for its hiding always, and for its mouse input when the tool
    // asks the window to look at the control itself.
    owner->installEventFilter(this);
    return true;
}

void TipWindow::deleteTool(QWidget* owner, int uid) {
    const auto gone = std::remove_if(tools_.begin(), tools_.end(), [&](const Tool& t) {
        return t.owner == owner && t.uid == uid;
    });
    if (gone == tools_.end()) return;
    if (currentOwner_ == owner && currentUid_ == uid) {
        hideTip();
        initial_.stop();
        currentOwner_ = nullptr;
    }
    tools_.erase(gone, tools_.end());
}

void TipWindow::newToolRect(QWidget* owner, int uid, const QRect& rect) {
    if (Tool* t = find(owner, uid)) t->rect = rect;
}

void TipWindow::updateTipText(QWidget* owner, int uid, const QString& text) {
    Tool* t = find(owner, uid);
    if (t == nullptr) return;
    t->text = text;
    if (isVisible() && currentOwner_ == owner && currentUid_ == uid) {
        shownText_ = text;
        showTool(*t, pos(), Placement::At);
    }
}

std::optional<QRect> TipWindow::toolRect(QWidget* owner, int uid) const {
    const Tool* t = find(owner, uid);
    return t != nullptr ? std::optional<QRect>(t->rect) : std::nullopt;
}

std::optional<QString> TipWindow::toolText(QWidget* owner, int uid) const {
    const Tool* t = find(owner, uid);
    return t != nullptr ? std::optional<QString>(t->text) : std::nullopt;
}

TipWindow::Tool* TipWindow::find(QWidget* owner, int uid) {
    for (Tool& t : tools_) {
        if (t.owner && t.owner == owner && t.uid == uid) return &t;
    }
    return nullptr;
}

const TipWindow::Tool* TipWindow::find(QWidget* owner, int uid) const {
    return const_cast<TipWindow*>(this)->find(owner, uid);
}

TipWindow::Tool* TipWindow::hit(QWidget* owner, const QPoint& pos) {
    for (Tool& t : tools_) {
        if (t.owner && t.owner == owner && !(t.flags & nvo_tooltips::ttf_track) &&
            t.rect.contains(pos))
            return &t;
    }
    return nullptr;
}

void TipWindow::relayEvent(QWidget* owner, int message, const QPoint& pos) {
    if (message == kLeftButtonDown) {
        hideTip();
        initial_.stop();
        spent_ = currentOwner_ != nullptr;
        return;
    }
    if (message != kMouseMove) return;
    const Tool* t = hit(owner, pos);
    if (t == nullptr) {
        // Off every tool: hide, and the next tool starts afresh.
        hideTip();
        initial_.stop();
        currentOwner_ = nullptr;
        spent_ = false;
        return;
    }
    if (t->owner != currentOwner_ || t->uid != currentUid_) {
        hideTip();
        currentOwner_ = owner;
        currentUid_ = t->uid;
        spent_ = false;
        lastPos_ = pos;
        initial_.start();
        return;
    }
    if (isVisible() || spent_) return;
    if (pos != lastPos_ || !initial_.isActive()) {
        // The pointer must rest for the whole pause.
        lastPos_ = pos;
        initial_.start();
    }
}

void TipWindow::popUp() {
    const Tool* t = find(currentOwner_, currentUid_);
    if (t == nullptr || t->text.isEmpty() || !t->owner->isVisible()) return;
    const bool centred = t->flags & nvo_tooltips::ttf_centertip;
    const QPoint anchor =
        centred ? t->owner->mapToGlobal(QPoint(t->rect.center().x(), t->rect.bottom() + 1))
                : t->owner->mapToGlobal(lastPos_);
    showTool(*t, anchor, centred ? Placement::CentredBelow : Placement::BelowPointer);
    autoPop_.start();
}

void TipWindow::trackActivate(QWidget* owner, int uid, bool active) {
    const Tool* t = find(owner, uid);
    if (t == nullptr) return;
    if (!active) {
        hideTip();
        return;
    }
    currentOwner_ = owner;
    currentUid_ = uid;
    showTool(*t, trackPos_, Placement::At);
}

void TipWindow::trackPosition(const QPoint& screenPos) {
    trackPos_ = screenPos;
    const Tool* t = find(currentOwner_, currentUid_);
    if (isVisible() && t != nullptr && (t->flags & nvo_tooltips::ttf_track))
        showTool(*t, trackPos_, Placement::At);
}

void TipWindow::setMaxTipWidth(int pixels) { maxWidth_ = pixels; }

void TipWindow::setTitle(int icon, const QString& title) {
    titleIcon_ = icon;
    title_ = title;
}

void TipWindow::setTipBackground(const QColor& color) {
    background_ = color;
    update();
}

void TipWindow::setTipFont(const QFont& font) {
    setFont(font);
    update();
}

void TipWindow::setDelays(int initialMs, int autoPopMs) {
    initial_.setInterval(initialMs);
    autoPop_.setInterval(autoPopMs);
}

QSize TipWindow::textSize() const {
    const QFontMetrics fm(font());
    const int wrap = maxWidth_ >= 0 ? Qt::TextWordWrap : Qt::TextSingleLine;
    const int limit = maxWidth_ >= 0 ? maxWidth_ : 100000;
    QSize size = fm.boundingRect(QRect(0, 0, limit, 100000), wrap, shownText_).size();
    if (!title_.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        const int icon = titleIcon_ != 0 ? kIconSize + 4 : 0;
        const QSize t = QFontMetrics(bold).size(Qt::TextSingleLine, title_);
        size = QSize(std::max(size.width(), t.width() + icon),
                     size.height() + std::max(t.height(), icon > 0 ? kIconSize : 0) + 2);
    }
    return size;
}

QRect TipWindow::textRect() const {
    const QRect r = rect();
    if (balloon_) {
        return r.adjusted(kBalloonPad, kStemHeight + kBalloonPad / 2, -kBalloonPad,
                          -kBalloonPad / 2);
    }
    return r.adjusted(1 + kPadX, 1 + kPadY, -1 - kPadX, -1 - kPadY);
}

void TipWindow::showTool(const Tool& tool, const QPoint& anchor, Placement placement) {
    shownText_ = tool.text;
    setAccessibleName(shownText_);
    const QSize text = textSize();
    QSize size = balloon_ ? text + QSize(2 * kBalloonPad, kStemHeight + kBalloonPad)
                          : text + QSize(2 * (1 + kPadX), 2 * (1 + kPadY));
    size = size.expandedTo(QSize(balloon_ ? kStemLeft * 3 : 8, 8));
    QPoint topLeft = anchor;
    if (placement == Placement::BelowPointer || placement == Placement::CentredBelow) {
        if (balloon_) {
            topLeft = anchor - QPoint(kStemLeft, 0);  // the stem points at the anchor
        } else if (placement == Placement::CentredBelow) {
            topLeft = anchor - QPoint(size.width() / 2, 0);
        } else {
            topLeft = anchor + QPoint(0, kCursorHeight);
        }
    }
    if (const QScreen* screen = QGuiApplication::screenAt(anchor)) {
        const QRect avail = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), avail.left(),
                                std::max(avail.left(), avail.right() - size.width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), avail.top(),
                                std::max(avail.top(), avail.bottom() - size.height() + 1)));
    }
    setGeometry(QRect(topLeft, size));
    if (balloon_) {
        setMask(QRegion(balloonPath(size, 0).toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    show();
    raise();
    update();
}

void TipWindow::hideTip() {
    autoPop_.stop();
    if (isVisible()) hide();
}

void TipWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QColor ink = host::systemColor(host::kColorInfoText);
    p.fillRect(rect(), background_);
    p.setPen(ink);
    if (balloon_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPath(balloonPath(size(), 0.5));
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QRect area = textRect();
    if (!title_.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        int x = area.left();
        const int lineHeight =
            std::max(QFontMetrics(bold).height(), titleIcon_ != 0 ? kIconSize : 0);
        if (titleIcon_ != 0) {
            const QPixmap icon = style()->standardIcon(titleIcon(titleIcon_)).pixmap(kIconSize);
            p.drawPixmap(x, area.top() + (lineHeight - kIconSize) / 2, icon);
            x += kIconSize + 4;
        }
        p.save();
        p.setFont(bold);
        p.drawText(QRect(x, area.top(), area.right() - x + 1, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
        p.restore();
        area.setTop(area.top() + lineHeight + 2);
    }
    const int wrap = maxWidth_ >= 0 ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | wrap, shownText_);
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* owner = qobject_cast<QWidget*>(watched);
    if (owner == nullptr) return false;
    if (event->type() == QEvent::Hide && owner == currentOwner_) {
        // A control that goes away takes its tip with it.
        hideTip();
        initial_.stop();
        return false;
    }
    const bool watching = std::any_of(tools_.begin(), tools_.end(), [owner](const Tool& t) {
        return t.owner == owner && (t.flags & nvo_tooltips::ttf_subclass);
    });
    if (!watching) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
            relayEvent(owner, kMouseMove, static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                relayEvent(owner, kLeftButtonDown, mouse->position().toPoint());
            }
            break;
        }
        case QEvent::Leave:
            relayEvent(owner, kMouseMove, QPoint(-1, -1));
            break;
        default:
            break;
    }
    return false;
}
