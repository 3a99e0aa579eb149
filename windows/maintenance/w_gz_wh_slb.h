#pragma once

#include <QDialog>

namespace host {
class Transaction;
}

// The modal tax-table maintenance window, "个人所得税税率表". The opener
// calls exec() and waits until it is closed.
class w_gz_wh_slb : public QDialog {
    Q_OBJECT

public:
    explicit w_gz_wh_slb(host::Transaction& sqlca, QWidget* parent = nullptr);
    ~w_gz_wh_slb() override;

    // (The implementation adds its controls, events and functions.)
};
