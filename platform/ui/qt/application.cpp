#include "platform/ui/qt/application.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QShortcutEvent>
#include <QTranslator>
#include <clocale>
#include <string>

namespace plover::ui {
namespace {

char program_name[] = "Plover";
char* arguments[] = {program_name, nullptr};
int argument_count = 1;

// Qt ends a process that cannot reach its display, so a child process tries first. The child stays
// connected while this object lives: an X server may reset when its last client leaves.
class DisplayProbe {
 public:
  DisplayProbe() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    child_ = fork();
    line_ = ends[child_ == 0];
    close(ends[child_ != 0]);
    if (child_ == 0) Connect();
  }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  ~DisplayProbe() {
    if (line_ >= 0) close(line_);
    if (child_ > 0) TEMP_FAILURE_RETRY(waitpid(child_, nullptr, 0));
  }

  bool Succeeded() const { return child_ > 0 && Receive(); }

 private:
  // False when the other process has closed the line.
  bool Receive() const {
    char sign = 0;
    return TEMP_FAILURE_RETRY(read(line_, &sign, 1)) == 1;
  }

  [[noreturn]] void Connect() const {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
      if (type == QtFatalMsg) _exit(1);
    });
    const QGuiApplication application(argument_count, arguments);
    if (write(line_, "!", 1) == 1) Receive();
    _exit(0);
  }

  pid_t child_ = -1;
  int line_ = -1;
};

// Qt clicks a button a tenth of a second after its mnemonic, when later keys have been handled and
// OK may have checked the settings already. This clicks it at once.
class ImmediateMnemonics final : public QObject {
 public:
  using QObject::QObject;

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    if (button->isCheckable()) button->setFocus();
    button->click();
    return true;
  }
};

void SetLook() {
  QApplication::setStyle("Fusion");
  QApplication::setFont(QFont({"Liberation Sans", "DejaVu Sans"}, 9));
  // For the few texts that are Qt's own, such as an edit box's menu.
  auto* german = new QTranslator(qApp);
  if (german->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(german);
  }
}

}  // namespace

bool StartApplication() {
  const DisplayProbe probe;
  if (!probe.Succeeded()) return false;

  // Qt's remarks on its surroundings are no use to our users; QT_LOGGING_RULES brings them back.
  QLoggingCategory::setFilterRules("*.warning=false");
  // Unit keys follow the locale, and must be the same before and after the first window.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  new QApplication(argument_count, arguments);
  std::setlocale(LC_ALL, locale.c_str());

  QApplication::setQuitOnLastWindowClosed(false);
  qApp->installEventFilter(new ImmediateMnemonics(qApp));
  SetLook();
  return true;
}

}  // namespace plover::ui
