#include "gui/qt_host.h"

#include <QApplication>
#include <QMessageBox>

namespace tolvane {

Answer QtHost::MessageBox(const std::string& title, const std::string& text, Buttons buttons) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::NoButton, parent_);
  box.setTextFormat(Qt::PlainText);
  switch (buttons) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  // A box asks with the normal pointer, also in the middle of a save or a load.
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  switch (answer) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::OK ? Answer::OK : Answer::Cancel);
  }
}

void QtHost::Beep() { QApplication::beep(); }

void QtHost::SetBusy(bool busy) {
  if (busy) {
    ++busyDepth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

void QtHost::ExitProgram() { QApplication::exit(0); }

}  // namespace tolvane
