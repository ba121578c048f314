/*
 * Esc goes through the virtual EscapePressed, whose default close leads into closeEvent and its
 * hand-back.
 */
#include "masters/CentredMaster.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

#include "masters/ItemsUi.h"
#include "masters/MasterHandBack.h"

void CentredMaster::EscapePressed()
{
    close();
}

void CentredMaster::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        EscapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CentredMaster::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes again after a hide, so the flag keeps a window the user has moved where
    // it was.
    if (!m_centred) {
        m_centred = true;
        ItemsUi::CentreInMainWindow(this);
    }
}

void CentredMaster::closeEvent(QCloseEvent *event)
{
    const auto *word = findChild<QLineEdit *>(QStringLiteral("txtEntryFocus"));
    MasterHandBack::Run(objectName(), word ? word->text() : QString(), QString());
    QWidget::closeEvent(event);
}
