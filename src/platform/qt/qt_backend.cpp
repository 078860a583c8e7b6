#include "platform/qt/qt_backend.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/controls.hpp"
#include "platform/desktop_applications.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "platform/qt/qt_page_setup.hpp"
#include "platform/qt/qt_preview.hpp"
#include "platform/qt/qt_printing.hpp"
#include "platform/text.hpp"
#include "platform/window.hpp"

namespace platform {

namespace {

// While the calculation polls for the cancel key, every user input event is
// swallowed so that nothing re-enters the program; Ctrl+. and Escape are
// noted.
class CancelFilter : public QObject {
 public:
  bool cancelled = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_Period && (k->modifiers() & Qt::ControlModifier)))
          cancelled = true;
        return true;
      }
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

// Qt answers the state of the modifier keys at any moment but not that of
// the space bar, which is followed here from the key events the application
// receives; leaving the application releases it, as its release would go
// elsewhere.
class KeyWatcher : public QObject {
 public:
  bool spaceDown = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) spaceDown = e->type() == QEvent::KeyPress;
        break;
      }
      case QEvent::ApplicationDeactivate:
        spaceDown = false;
        break;
      default:
        break;
    }
    return false;
  }
};

QtBackend::QtBackend()
    : keys_(std::make_unique<KeyWatcher>()),
      launchTimer_(std::make_unique<QTimer>()),
      launchers_(std::make_unique<QObject>()) {
  clock_.start();
  launchTimer_->setSingleShot(true);
  QObject::connect(launchTimer_.get(), &QTimer::timeout, [this] { endLaunchFeedback(); });
  if (qApp) {
    qApp->installEventFilter(keys_.get());
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, launchTimer_.get(),
                     [this](Qt::ApplicationState state) {
                       if (state == Qt::ApplicationActive) return;
                       endLaunchFeedback();
                       // An application took the focus: the hand-overs
                       // under way are done, whatever their launchers
                       // answer when that application ends.
                       for (QProcess* launcher : launchers_->findChildren<QProcess*>())
                         launcher->disconnect(launchers_.get());
                     });
  }
  installFrenchTranslations();
}

QtBackend::~QtBackend() {
  // The previews go first: their documents may hold pictures and settings
  // that the rest of the program releases later.
  previews_.clear();
  endLaunchFeedback();
  // A launcher still running (one that runs the application it started
  // until that ends) is stopped; the application itself goes on.
  for (QProcess* launcher : launchers_->findChildren<QProcess*>()) launcher->disconnect(launchers_.get());
  launchers_.reset();
  if (qApp) qApp->removeEventFilter(keys_.get());
}

bool QtBackend::keyDown(Key key) {
  if (key == Key::Alt) return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
  return keys_->spaceDown;
}

WindowView* QtBackend::viewOf(const Window& w) const {
  auto it = views_.find(&w);
  return it == views_.end() ? nullptr : it->second.get();
}

// A window destroyed without being closed takes its view with it, so that a
// later window made at the same address gets views of its own.
WindowView& QtBackend::viewFor(Window& w) {
  if (WindowView* v = viewOf(w)) return *v;
  const Window* key = &w;
  std::unique_ptr<WindowView> v = createWindowView(w, menuBar_);
  v->setOnModelDestroyed([this, key] { views_.erase(key); });
  return *(views_[key] = std::move(v));
}

void QtBackend::beep() { QApplication::beep(); }

int QtBackend::messageBox(const MessageBoxRequest& r) {
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(r.title));
  box.setText(QString::fromStdString(r.message));
  if (!r.explanation.empty()) box.setInformativeText(QString::fromStdString(r.explanation));
  const std::vector<std::string> captions = buttonCaptions(r);
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto role = static_cast<int>(i) == r.cancelButton ? QMessageBox::RejectRole
                : i == 0                              ? QMessageBox::AcceptRole
                                                      : QMessageBox::DestructiveRole;
    buttons.push_back(box.addButton(QString::fromStdString(captions[i]), role));
  }
  box.setDefaultButton(buttons.front());
  if (r.cancelButton >= 0) box.setEscapeButton(buttons[static_cast<std::size_t>(r.cancelButton)]);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  return r.cancelButton >= 0 ? r.cancelButton : 0;
}

bool QtBackend::userCancelled() {
  CancelFilter filter;
  qApp->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  qApp->removeEventFilter(&filter);
  if (filter.cancelled && pdfOutput_) pdfCancelled_ = true;
  return filter.cancelled;
}

std::int64_t QtBackend::ticks() { return clock_.elapsed() * 60 / 1000; }

std::string QtBackend::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtBackend::setClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::unique_ptr<Picture> QtBackend::newPicture(int width, int height, int depth) {
  return std::make_unique<QtPicture>(width, height, depth);
}

std::filesystem::path QtBackend::folder(Folder which) {
  QString p;
  switch (which) {
    case Folder::Preferences:
      p = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
      break;
    case Folder::Documents:
      p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      break;
    case Folder::Home:
      p = QDir::homePath();
      break;
    case Folder::Working:
      p = QDir::currentPath();
      break;
    case Folder::System: {
      // The last of the configuration folders is the system-wide one
      // (/etc/xdg on Linux); none when the platform lists only the user's.
      QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
      if (all.size() > 1) p = all.last();
      break;
    }
  }
  return std::filesystem::path(p.toStdString());
}

// On a freedesktop.org desktop (Linux, BSD) the file goes to a launcher
// (xdg-open), which answers only when it is done: Qt's own request reports
// success as soon as the launcher starts, whether it then finds an
// application or not; and for a name whose type nobody registered, the
// launcher falls back on the file's content (a drawing file is text) and
// opens a text editor, which shows the file's lines, not the drawing. So the
// program first looks for itself whether an application is registered for
// the file's own type: the types the MIME database gives the file's name
// (the "*.pldx" that the drawing application registers) and the
// applications the desktop associates with them. With none, nothing is
// started and the answer is false. With one, the program starts the
// launcher itself and hears its answer: a launcher without a desktop of its
// own to ask may still type the file by its content and fail to start what
// it chose. Elsewhere (macOS, Windows) the system's open request itself
// fails when no application is associated with the file, so its answer is
// enough.
bool QtBackend::askDesktopToOpen(const std::filesystem::path& path, HandOverFailed failed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  if (!desktopHasApplication(path)) return false;
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!launcher.isEmpty()) {
    startLauncher(launcher, path, std::move(failed));
    return true;
  }
#else
  (void)failed;
#endif
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

bool QtBackend::desktopHasApplication(const std::filesystem::path& path) const {
  return desktopHasApplicationFor(path);
}

// The launcher shares the program's output and error streams, as it did when
// Qt started it: its own message says what it could not do, and the
// application it starts keeps them after the program ends.
void QtBackend::startLauncher(const QString& launcher, const std::filesystem::path& path, HandOverFailed failed) {
  auto* process = new QProcess(launchers_.get());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  const QString name = QFileInfo(launcher).fileName();
  // Once: a launcher that could not start reports no end.
  auto report = std::make_shared<HandOverFailed>(std::move(failed));
  auto fail = [this, report](const std::string& reason) {
    // From the event loop, never inside the request.
    QMetaObject::invokeMethod(
        launchers_.get(),
        [this, report, reason] {
          endLaunchFeedback();
          if (HandOverFailed f = std::exchange(*report, nullptr)) f(reason);
        },
        Qt::QueuedConnection);
  };
  QObject::connect(process, &QProcess::finished, launchers_.get(), [name, fail](int code, QProcess::ExitStatus status) {
    if (status == QProcess::CrashExit)
      fail("le lanceur « " + name.toStdString() + " » s'est arrêté anormalement");
    else if (code != 0)
      fail("le lanceur « " + name.toStdString() + " » a échoué (code de sortie " + std::to_string(code) + ")");
  });
  QObject::connect(process, &QProcess::errorOccurred, launchers_.get(), [name, fail](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) fail("le lanceur « " + name.toStdString() + " » n'a pas pu être lancé");
  });
  // Gone once it has ended, whatever the end.
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  process->start(launcher, {QString::fromStdString(path.string())});
}

bool QtBackend::openDocument(const std::filesystem::path& path, HandOverFailed failed) {
  if (!askDesktopToOpen(path, std::move(failed))) return false;
  launching_ = true;
  showCursor();
  launchTimer_->start(launchFeedbackMilliseconds);
  return true;
}

void QtBackend::endLaunchFeedback() {
  launchTimer_->stop();
  if (!launching_) return;
  launching_ = false;
  showCursor();
}

std::vector<std::string> mimeTypesOfFileName(const std::filesystem::path& path) {
  std::vector<std::string> names;
  const QMimeDatabase database;
  for (const QMimeType& type : database.mimeTypesForFileName(QString::fromStdString(path.filename().string()))) {
    if (type.isDefault()) continue;
    names.push_back(type.name().toStdString());
    for (const QString& alias : type.aliases()) names.push_back(alias.toStdString());
  }
  return names;
}

// An application registered only for a parent type (a text editor for
// text/plain) would show the drawing file's text, so only the file's own
// types count.
bool desktopHasApplicationFor(const std::filesystem::path& path) {
  const std::vector<std::string> types = mimeTypesOfFileName(path);
  if (types.empty()) return false;
  const DesktopEnvironment env = desktopEnvironment(
      [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
      },
      QDir::homePath().toStdString());
  return !applicationsFor(types, env).empty();
}

PageSetup QtBackend::defaultPageSetup() { return qtDefaultPageSetup(); }

bool QtBackend::pageSetupDialog(PageSetup& setup) { return runPageSetupDialog(setup); }

std::unique_ptr<PrintJob> QtBackend::printerDialog(PageSetup& setup) {
  std::unique_ptr<QPrinter> printer = newPrinterFor(setup);
  bool confirmed = false;
  if (pdfOutput_) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdfOutput_->string()));
    // A new output format starts from its own page: the document keeps its.
    printer->setPageLayout(toQPageLayout(setup));
    std::unique_ptr<PrintJob> job = startPrintJob(std::move(printer), setup);
    pdfJobBegun_ = job != nullptr;
    return job;
  }
  if (printerDialogScript) {
    confirmed = printerDialogScript(*printer);
  } else {
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 9999);
    confirmed = dialog.exec() == QDialog::Accepted;
  }
  if (!confirmed) return nullptr;
  return startPrintJob(std::move(printer), setup);
}

std::optional<std::filesystem::path> QtBackend::saveFileDialog(const std::string& prompt,
                                                               const std::string& defaultName,
                                                               const std::filesystem::path& folder) {
  if (saveFileDialogScript) return saveFileDialogScript(prompt, defaultName, folder);
  // Qt's dialog opens a missing folder as the working folder, which is
  // wherever the program was started from.
  std::filesystem::path start = nearestExistingFolder(folder);
  if (start.empty()) start = nearestExistingFolder(this->folder(Folder::Home));
  QString dir = QString::fromStdString((start / defaultName).string());
  QString f = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(prompt), dir);
  if (f.isEmpty()) return std::nullopt;
  return std::filesystem::path(f.toStdString());
}

void QtBackend::showPreview(PreviewRequest request) {
  std::unique_ptr<PreviewWindow>& window = previews_[request.key];
  const bool made = !window;
  if (made)
    window = std::make_unique<PreviewWindow>([this](PreviewDocument& document, const std::filesystem::path& target) {
      return printToPdf(document, target);
    });
  window->setDocument(request);
  if (made)
    placePreview(*window);
  else if (!window->isVisible() && window->lastPlace())
    window->restoreGeometry(*window->lastPlace());
  window->show();
  window->raise();
  window->activateWindow();
  window->fitToPage();
}

QRect QtBackend::availableScreenArea(const QWidget* window) const {
  const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {

ScreenRect screenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The rectangle around the visible push buttons of a window, in screen
// pixels; empty when it has none.
QRect buttonsOf(const WindowView& view) {
  QRect around;
  for (const auto& control : view.model().controls()) {
    if (control->kind() != ControlKind::PushButton || !control->visible()) continue;
    const QWidget* widget = view.widgetOf(*control);
    if (!widget) continue;
    around |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  }
  return around;
}

}  // namespace

// Beside the main window: the document window the program shows. A window
// gets its frame from the desktop only once it shows: the preview's is
// taken to be the main window's.
void QtBackend::placePreview(PreviewWindow& window) {
  const WindowView* main = nullptr;
  for (const auto& [model, view] : views_)
    if (model->kind() == WindowKind::Document && view->widget()->isVisible()) main = view.get();
  const QWidget* mainWidget = main ? main->widget() : nullptr;
  const QRect area = availableScreenArea(mainWidget);
  window.sizeToScreen(area);
  QMargins frame;
  PreviewPlacement placement;
  placement.screen = screenRect(area);
  if (main) {
    const QRect outer = mainWidget->frameGeometry();
    const QRect inner = mainWidget->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
    placement.mainWindow = screenRect(outer);
    placement.buttons = screenRect(buttonsOf(*main));
  }
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  placement.width = window.width() + frameWidth;
  placement.height = window.height() + frameHeight;
  placement.minimumWidth = window.minimumSizeHint().width() + frameWidth;
  for (const auto& [key, other] : previews_)
    if (other.get() != &window && other->isVisible()) placement.previews.push_back(screenRect(other->frameGeometry()));
  const ScreenRect place = platform::placePreview(placement);
  window.resize(place.width - frameWidth, place.height - frameHeight);
  window.move(place.left, place.top);
}

PreviewWindow* QtBackend::previewWindow(const std::string& key) const {
  auto it = previews_.find(key);
  return it == previews_.end() ? nullptr : it->second.get();
}

namespace {

MessageBoxRequest pdfProblem(const std::filesystem::path& target, const std::string& reason) {
  MessageBoxRequest box;
  box.message = "Fichier : " + target.filename().string() + " enregistrement en PDF impossible !";
  box.explanation = "Dossier : " + target.parent_path().string() + "\nRaison : " + reason;
  return box;
}

}  // namespace

std::optional<MessageBoxRequest> QtBackend::printToPdf(PreviewDocument& document, const std::filesystem::path& target) {
  if (const int problem = fileWriteProblem(target)) return pdfProblem(target, systemReasonInFrench(problem));
  const std::filesystem::path temporary = temporaryFileFor(target);
  if (const int problem = fileWriteProblem(temporary)) return pdfProblem(target, systemReasonInFrench(problem));
  pdfOutput_ = temporary;
  pdfJobBegun_ = false;
  pdfCancelled_ = false;
  document.print();
  pdfOutput_.reset();
  std::error_code ignored;
  if (!pdfJobBegun_) {
    std::filesystem::remove(temporary, ignored);
    return pdfProblem(target, "Le fichier PDF ne peut pas être créé");
  }
  if (pdfCancelled_) {
    std::filesystem::remove(temporary, ignored);
    return std::nullopt;
  }
  int number = 0;
  if (!std::filesystem::is_regular_file(temporary, ignored)) return pdfProblem(target, systemReasonInFrench(EIO));
  if (!replaceWithTemporary(temporary, target, nullptr, &number))
    return pdfProblem(target, systemReasonInFrench(number));
  return std::nullopt;
}

void QtBackend::showWindow(Window& w) {
  WindowView& v = viewFor(w);
  v.widget()->show();
  v.widget()->raise();
}

void QtBackend::hideWindow(Window& w) {
  if (WindowView* v = viewOf(w)) v->modelHidden();
}

void QtBackend::closeWindow(Window& w) {
  auto node = views_.extract(&w);
  if (!node.empty()) node.mapped()->modelHidden();
}

void QtBackend::runModal(Window& w) {
  WindowView& v = viewFor(w);
  auto* d = dynamic_cast<QDialog*>(v.widget());
  if (!d) {
    // A window shown modally that is not of a modal kind: run a local loop.
    v.widget()->show();
    QEventLoop loop;
    while (w.isVisible() && !w.isClosed()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  if (w.isVisible() && !w.isClosed()) d->exec();
}

void QtBackend::setMouseCursor(MouseCursor cursor) {
  cursor_ = cursor;
  showCursor();
}

// One application cursor at a time: it overrides every widget's own until
// the default is asked for again.
void QtBackend::showCursor() {
  const MouseCursor cursor = launching_ ? MouseCursor::Wait : cursor_;
  if (cursor == MouseCursor::Default) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  const QCursor shape(cursor == MouseCursor::Wait ? Qt::WaitCursor : Qt::SizeFDiagCursor);
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(shape);
  else
    QGuiApplication::setOverrideCursor(shape);
}

void QtBackend::refreshNow(Control& c) {
  if (WindowView* v = viewOf(c.window())) v->repaintControl(c);
}

void QtBackend::quit() { QCoreApplication::exit(0); }

bool displayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && (std::string(platform) == "offscreen" || std::string(platform) == "minimal")) return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

}  // namespace platform
