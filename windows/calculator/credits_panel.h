#pragma once

#include <QGroupBox>

// The right-hand panel of the calculator: the program's name and version
// and a short how-to, in a group box drawn as Windows XP draws one (a thin
// rounded line, the title in its gap).
class CreditsPanel : public QGroupBox {
    Q_OBJECT

public:
    // keyCaption and maintenanceCaption are the captions the how-to names.
    CreditsPanel(const QString& taxKeyCaption, const QString& maintenanceCaption,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
