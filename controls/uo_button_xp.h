#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

// Design-time properties of an XP button, as a window's layout table
// gives them; the button reads them once, when it is constructed.
struct XpButtonDesign {
    QString text = QStringLiteral("none");
    QString tag;            // tooltip text
    bool isDefault = false; // the window's default button
    bool enabled = true;
    int tooltiptype = 1;    // 0 none, 1 standard, 2 balloon
    bool havefocusrect = false;
    QString picname;        // "*.ico", "*.bmp" or a stock name with "!"
    int picsize = 16;       // pixels
};

// The program's XP-look push button: a custom-painted widget (not a Qt
// push button) with its own press, hover and click logic. clicked() is
// always posted, so a window's handler runs after the input handling.
class uo_button_xp : public QWidget {
    Q_OBJECT

public:
    explicit uo_button_xp(const XpButtonDesign& design, QWidget* parent = nullptr);
    ~uo_button_xp() override;

    // Caption colour (0x00BBGGRR) while enabled; takes effect at the next paint.
    void of_settextcolor(std::uint32_t ll_color);

    QString text() const;

    // Raises clicked() at once, as a window's code does to run a key's
    // handler directly.
    void triggerClicked();

Q_SIGNALS:
    void clicked();

    // (The implementation adds its private state and handlers.)
};
