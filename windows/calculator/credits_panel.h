#pragma once

#include <QGroupBox>

// The right-hand panel of the calculator: the program's name and version
// and a short how-to.
class CreditsPanel : public QGroupBox {
    Q_OBJECT

public:
    // keyCaption and maintenanceCaption are the captions the how-to names.
    CreditsPanel(const QString& taxKeyCaption, const QString& maintenanceCaption,
                 QWidget* parent = nullptr);
};
