// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

// Our own tooltip window: one per nvo_tooltips instance, top-most,
// rectangular or balloon-shaped. It learns where the pointer is only from
// the mouse messages relayed to it: after the pointer has rested on a
// tool's rectangle for the initial delay it shows that tool's text, and it
// hides the text when the pointer leaves the rectangle, when a left-button
// press is relayed, or when the display time is over.
class TipWindow : public QWidget {
    Q_OBJECT

public:
    // Relayed message numbers, as the Win32 mouse messages.
    static constexpr int kMouseMove = 512;
    static constexpr int kLeftButtonDown = 513;

    explicit TipWindow(bool balloon);
    ~TipWindow() override;

    bool isBalloon() const { return balloon_; }

    // Registers a tool; false when there is no control to attach it to.
    // Of the tool flags (nvo_tooltips::ttf_*) the window heeds centring,
    // tracking and watching the control itself.
    bool addTool(QWidget* owner, int uid, int flags, const QRect& rect, const QString& text);
    void deleteTool(QWidget* owner, int uid);
    void newToolRect(QWidget* owner, int uid, const QRect& rect);
    void updateTipText(QWidget* owner, int uid, const QString& text);
    std::optional<QRect> toolRect(QWidget* owner, int uid) const;
    std::optional<QString> toolText(QWidget* owner, int uid) const;
    int toolCount() const { return static_cast<int>(tools_.size()); }

    // A mouse message of the owner's, at a point in its client pixels.
    void relayEvent(QWidget* owner, int message, const QPoint& pos);

    void trackActivate(QWidget* owner, int uid, bool active);
    void trackPosition(const QPoint& screenPos);
    void setMaxTipWidth(int pixels);  // below 0: one line, however long
    void setTitle(int icon, const QString& title);
    void setTipBackground(const QColor& color);
    void setTipFont(const QFont& font);

    // The pause before a tip shows and how long it stays (milliseconds).
    void setDelays(int initialMs, int autoPopMs);

    // The text shown now; empty when hidden.
    QString shownText() const { return isVisible() ? shownText_ : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> owner;
        int uid;
        int flags;
        QRect rect;
        QString text;
    };

    Tool* find(QWidget* owner, int uid);
    const Tool* find(QWidget* owner, int uid) const;
    Tool* hit(QWidget* owner, const QPoint& pos);
    void popUp();
    // Where a tip goes relative to its anchor point.
    enum class Placement { BelowPointer, CentredBelow, At };
    void showTool(const Tool& tool, const QPoint& anchor, Placement placement);
    void hideTip();
    QSize textSize() const;
    QRect textRect() const;

    bool balloon_;
    std::vector<Tool> tools_;
    QPointer<QWidget> currentOwner_;
    int currentUid_ = 0;
    bool spent_ = false;  // shown and hidden again; waits for the pointer to leave
    QPoint lastPos_;
    QPoint trackPos_;
    int maxWidth_ = -1;
    int titleIcon_ = 0;
    QString title_;
    QString shownText_;
    QColor background_;
    QTimer initial_;
    QTimer autoPop_;
};
