#include "controls/uo_button_xp.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/xp_button_picture.h"
#include "host/core/units.h"
#include "host/gui/environment.h"
#include "host/gui/fonts.h"

namespace {

// A newly placed button: 288 x 96 layout units, 9-point 宋体.
constexpr int kDefaultWidthUnits = 288;
constexpr int kDefaultHeightUnits = 96;
constexpr int kDefaultPoints = 9;

// The one window that holds the mouse capture, as GetCapture reports it.
QPointer<QWidget>& captureHolder() {
    static QPointer<QWidget> holder;
    return holder;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

uo_button_xp::uo_button_xp(const XpButtonDesign& design, QWidget* parent)
    : QWidget(parent),
      is_text(design.text),
      ib_default(design.isDefault),
      havefocusrect(design.havefocusrect),
      picname(design.picname),
      picsize(design.picsize),
      tooltiptype(design.tooltiptype) {
    setAttribute(Qt::WA_Hover, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(host::hostFont(kDefaultPoints, host::songTi()));
    setAccessibleName(design.text);
    setAccessibleDescription(design.tag);
    resize(host::unitsToPixelsX(kDefaultWidthUnits), host::unitsToPixelsY(kDefaultHeightUnits));
    setEnabled(design.enabled);

    const host::Environment env = host::environment();
    is_winvison = env.osFamily == u"98" ? QStringLiteral("98") : QStringLiteral("NT");
    ii_pbversion = env.runtimeMajorVersion;

    if (tooltiptype == 1 || tooltiptype == 2) {
        // The style first: addtool creates the tip window with it.
        tooltip.tipstyle =
            tooltiptype == 2 ? nvo_tooltips::style_balloontip : nvo_tooltips::style_normal;
        toolId_ = tooltip.addtool(this, design.tag, 0);
    }

    of_init_draw();
    if (ib_default && isEnabled()) setFocus(Qt::OtherFocusReason);
}

uo_button_xp::~uo_button_xp() {
    releaseCapture();
    of_destroyrc();
}

void uo_button_xp::of_settextcolor(std::uint32_t ll_color) { il_set_text_color = ll_color; }

QString uo_button_xp::text() const { return is_text; }

void uo_button_xp::triggerClicked() { Q_EMIT clicked(); }

xpface::Look uo_button_xp::look() const {
    return xpface::pickLook(ib_pushdown, ib_captured, ib_default);
}

void uo_button_xp::postClicked() {
    // Queued: the window's handler runs after this input has been handled.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT clicked(); }, Qt::QueuedConnection);
}

bool uo_button_xp::hasCapture() const { return captureHolder() == this; }

void uo_button_xp::setCapture() { captureHolder() = this; }

void uo_button_xp::releaseCapture() {
    if (hasCapture()) captureHolder() = nullptr;
}

void uo_button_xp::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    ib_pushdown = true;
    setFocus(Qt::MouseFocusReason);
    update();
}

void uo_button_xp::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A point on the right or bottom edge still counts as inside.
    const bool outside = pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height();
    if (!outside) {
        if (!hasCapture()) {
            setCapture();
            ib_captured = true;
            update();
        }
    } else {
        pointerOutside();
    }
    tooltip.relaymsg(this, pos);
}

void uo_button_xp::leaveEvent(QEvent* /*event*/) {
    // Without a real capture the pointer leaving stands for the move outside,
    // for the button and for its tooltip.
    pointerOutside();
    tooltip.relaymsg(this, QPoint(-1, -1));
}

void uo_button_xp::pointerOutside() {
    if (!ib_captured) return;
    releaseCapture();
    update();
    ib_captured = false;
    ib_pushdown = false;  // leaving while held cancels the press
}

void uo_button_xp::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    ue_lbuttonup();
}

void uo_button_xp::ue_lbuttonup() {
    if (ib_pushdown) postClicked();
    ib_pushdown = false;
    ib_captured = false;  // normal, not hot, until the pointer moves again
    releaseCapture();
    update();
}

void uo_button_xp::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a fast double click is a press like any other:
    // every press of a key counts.
    mousePressEvent(event);
}

void uo_button_xp::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space) spaceDown_ = true;
    if (isEnterKey(key)) enterDown_ = true;
    if (!spaceDown_ && !enterDown_) {
        if (!moveFocusByArrow(*event)) QWidget::keyPressEvent(event);
        return;
    }
    if (ib_pushdown) {
        // An auto-repeat of the key that pressed the button does not repaint.
        if ((spaceDown_ && key != Qt::Key_Space) || (!isEnterKey(key) && enterDown_)) update();
    } else {
        ib_pushdown = true;
        update();
    }
    event->accept();
}

bool uo_button_xp::moveFocusByArrow(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return focusNextPrevChild(false);
        case Qt::Key_Right:
        case Qt::Key_Down:
            return focusNextPrevChild(true);
        default:
            return false;
    }
}

void uo_button_xp::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Space) spaceDown_ = false;
    if (isEnterKey(key)) enterDown_ = false;
    // Any key's release completes a press.
    ue_lbuttonup();
    ib_pushdown = false;
    update();
    if (key == Qt::Key_Space || isEnterKey(key)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void uo_button_xp::focusInEvent(QFocusEvent* /*event*/) { update(); }

void uo_button_xp::focusOutEvent(QFocusEvent* /*event*/) {
    ib_pushdown = false;
    // Keys released elsewhere never reach this button; forget them.
    spaceDown_ = false;
    enterDown_ = false;
    update();
}

void uo_button_xp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

void uo_button_xp::resizeEvent(QResizeEvent* /*event*/) {
    of_destroyrc();
    of_init_draw();
    // The window places the button after constructing it: until it is first
    // shown its tool follows it to its designed size. Later resizes keep the
    // tool as it was.
    if (!shown_ && toolId_ > 0) tooltip.updatetiprect(this, toolId_, 0, 0, width(), height());
}

void uo_button_xp::showEvent(QShowEvent* event) {
    shown_ = true;
    QWidget::showEvent(event);
}

void uo_button_xp::of_init_draw() {
    winrect = {0, 0, width(), height()};
    setMask(xpface::roundRectRegion(width(), height()));
    if (picname.isEmpty()) return;
    il_pic = xppicture::of_geticonhandle(picname, picsize, ii_pbversion);
}

void uo_button_xp::of_destroyrc() { il_pic = QImage(); }

void uo_button_xp::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    of_drawxpstyle(p);
}
