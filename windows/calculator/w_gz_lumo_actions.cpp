// What the keys of the calculator window do, and its two window functions.
#include <QTextCursor>
#include <algorithm>
#include <optional>
#include <vector>

#include "controls/masked_edit.h"
#include "controls/numeric_mask.h"
#include "controls/uo_button_xp.h"
#include "controls/uo_xp_editmask.h"
#include "tax/decimal.h"
#include "tax/gf_js_bds.h"
#include "tax/income_tax.h"
#include "tax/stored_threshold.h"
#include "windows/calculator/expression_edit.h"
#include "windows/calculator/w_gz_lumo.h"
#include "windows/maintenance/w_gz_wh_slb.h"

namespace {

// A field's text as an amount: its plain numeral, or 0 for an empty text
// or one that holds no number.
tax::Decimal amountOf(const QString& text) {
    if (const std::optional<QString> plain = NumericMask::plainText(text)) {
        if (std::optional<tax::Decimal> value = tax::Decimal::parse(plain->toStdString())) {
            return *value;
        }
    }
    return tax::Decimal();
}

bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

void putCaretAtEnd(ExpressionEdit* edit) {
    QTextCursor caret = edit->textCursor();
    caret.movePosition(QTextCursor::End);
    edit->setTextCursor(caret);
}

}  // namespace

void w_gz_lumo::wf_insert_text(const QString& ls_text) {
    // At the caret the field reports; a selection is kept, not replaced.
    const int li_start = mle_1->textCursor().position();
    QTextCursor insertion(mle_1->document());
    insertion.setPosition(li_start);
    insertion.insertText(ls_text);
    mle_1->setTextCursor(insertion);
    mle_1->setFocus(Qt::OtherFocusReason);
}

void w_gz_lumo::wf_set_js() {
    const long ll_js = storedThreshold(sqlca_);
    em_1->setValueText(QString::number(ll_js));
}

void w_gz_lumo::cb_29_clicked() {
    if (mle_1->toPlainText().isEmpty()) {
        mle_1->setPlainText(QStringLiteral("0"));
    }
    const QString ls_jg = gf_js_bds(mle_1->toPlainText());
    uo_1->of_text(ls_jg);
    // A malformed expression (the evaluator has said so and returned
    // nothing) stays as the user wrote it, to be corrected.
    if (!ls_jg.isEmpty()) {
        mle_1->setPlainText(ls_jg);
    }
    putCaretAtEnd(mle_1);
}

void w_gz_lumo::cb_24_clicked() {
    if (isBlank(mle_1->toPlainText())) {
        return;
    }
    key(QStringLiteral("cb_29"))->triggerClicked();  // at once, not posted
    const tax::Decimal ll_je = amountOf(uo_1->of_text());
    const tax::Decimal ll_js = amountOf(em_1->text());
    uo_1->of_text(f_get_sds_parm(sqlca_, ll_je, ll_js));
}

void w_gz_lumo::cb_22_clicked() {
    // The last character goes, wherever the caret stands; the caret stays
    // where it was (at the end when it stood there).
    QTextCursor last(mle_1->document());
    last.movePosition(QTextCursor::End);
    last.deletePreviousChar();
}

void w_gz_lumo::cb_25_clicked() {
    mle_1->setPlainText(QString());
    uo_1->of_text(QStringLiteral("0.0"));
}

void w_gz_lumo::cb_1_clicked() {
    {
        w_gz_wh_slb maintenance(sqlca_, this);
        maintenance.exec();
    }
    wf_set_js();
}
