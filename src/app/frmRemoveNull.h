#pragma once
// The maintenance window behind the access word of the Help menu. It has no
// controls and no behaviour of its own.

#include <QtWidgets/QWidget>

class frmRemoveNull : public QWidget {
    Q_OBJECT
public:
    frmRemoveNull();
};
