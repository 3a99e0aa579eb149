#pragma once

#include <QLine>
#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "controls/numeric_mask.h"

// A borderless edit field with a numeric mask: shows whatever it is given
// through the mask and lets the user type only what the mask can hold
// (digits, one point where the mask has fraction positions, a leading
// minus). Pasted, dropped and input-method text passes the same rules as a
// whole; a text refused leaves the field as it was. The user's text is put
// into the mask's form when the edit is finished (Enter or focus loss), and
// committed() follows.
class MaskedEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskedEdit(QWidget* parent = nullptr);

    // False, and the mask unchanged, when the text is no numeric mask.
    bool setNumericMask(const QString& mask);
    const std::optional<NumericMask>& numericMask() const { return mask_; }

    // Shows a value through the mask (as given when there is no mask).
    void setValueText(const QString& text);

    // Letters typed are put in upper case.
    void setUpperCase(bool upper) { upperCase_ = upper; }

    // A field for amounts that are never below zero refuses the minus,
    // typed, pasted, dropped or committed alike.
    void setNegativeAllowed(bool allowed);

Q_SIGNALS:
    // The user changed the text and finished the edit.
    void committed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void commitEdit();
    void updateValidator();

    std::optional<NumericMask> mask_;
    int integerLimit_ = 0;
    NumericMask::Sign sign_ = NumericMask::Sign::Any;
    bool upperCase_ = false;
    bool edited_ = false;
};

// Design values of an XP edit mask as a window's layout gives them.
struct XpEditMaskDesign {
    QString name;   // object name, e.g. "uo_1"
    QString label;  // accessible name of the control and its field
    bool tabstop = true;
    int width = 613;  // layout units
    int height = 100;
    QString tag;                        // initial text
    std::uint32_t backgroundcolor = 0;  // 0: white
    int fontsize = 0;                   // > 0 pixels, < 0 points; 0: 12 pixels
    bool uppercase = false;
    bool enabled = true;
};

// The program's flat-framed numeric field: a thin blue-grey frame of four
// lines around a white rectangle, with the borderless masked field em_1 on
// top. The lines and the rectangle are painted by the control beneath em_1.
class uo_xp_editmask : public QWidget {
    Q_OBJECT

public:
    enum class MaskDataType { Date, DateTime, Decimal, Numeric, String, Time };

    explicit uo_xp_editmask(const XpEditMaskDesign& design = {}, QWidget* parent = nullptr);

    // Moves and sizes the control in layout units; of_paint re-fits its parts.
    void setUnitGeometry(int x, int y, int width, int height);

    void of_text(const QString& st_text);
    QString of_text() const;
    void of_readonly(bool bl_readonly);
    bool of_readonly() const;
    void of_backcolor(std::uint32_t lg_backcolor);
    void of_enabled(bool bl_enabled);
    bool of_enabled() const;
    void of_paint();
    void of_autoselect(bool bl_autoselect) { in_bl_autoselect = bl_autoselect; }
    bool of_autoselect() const { return in_bl_autoselect; }
    // A 1-based start and a length, as the field's select-text takes them.
    void of_selecttext(long lg_beginpos, long lg_endpos);
    void of_setfocus();
    void of_align(Qt::Alignment aa_align);
    // 1 when the mask was applied, -1 when not; the field is emptied either way.
    int of_setmask(MaskDataType aa_maskdatatype, const QString& as_mask);

    std::uint32_t backgroundcolor = 0;
    int fontsize = 0;
    bool uppercase = false;
    bool bl_focus = false;
    bool in_bl_autoselect = false;

Q_SIGNALS:
    void ue_lbuttondown(std::uint32_t flags, int xpos, int ypos);
    void ue_getfocus();
    void ue_losefocus();
    void ue_modified();
    void ue_keyup();
    // For the host's own key handling; the control never raises it.
    void ue_keydown(int key, std::uint32_t keyflags);
    void rbuttondown(int xpos, int ypos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setBackground(std::uint32_t color);
    void setTextColor(std::uint32_t color);

    MaskedEdit* em_1;
    int widthUnits_;
    int heightUnits_;
    std::array<QLine, 4> lines_;  // ln_left, ln_right, ln_top, ln_bottom, in pixels
    QRect r_1_;                   // in pixels
};
