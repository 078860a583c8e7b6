#include "design/erreur.hpp"

#include <memory>

#include "platform/backend.hpp"

namespace {

std::unique_ptr<DialErreur> g_box;

// The height of the message for a text of the program's own: from its top
// at 19 to 2 points above "D'accord" at 89.
constexpr int kOwnTextHeight = 68;

// Destroys the box when the modal display ends, also when it ends by an
// exception, so that no half-shown box stays live.
struct BoxCloser {
  ~BoxCloser() { resetDialErreur(); }
};

}  // namespace

const std::string& errorCatalogue() {
  static const std::string text =
      "Liste d'erreurs\r"
      "Il faut des charges \u2026!\r"
      "Il faut une contrainte de sol \u2026!\r"
      "Les dimensions du poteau sont incompl\u00e8tes \u2026!\r"
      "Aciers // \u00e0 a insuffisants \u2026!\r"
      "Aciers // \u00e0 b insuffisants \u2026!\r"
      "Dimensions semelle trop faibles \u2026!\r"
      "Il faut une r\u00e9sistance d'acier \u2026!\r"
      "Aucun acier n'a pu \u00eatre choisi : Modifier les aciers disponibles ou l'espacement minimum \u2026!\r"
      "Fe \u2260 215, 235, 400 ou 500 \u2026!\r"
      "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...";
  return text;
}

DialErreur::DialErreur() : platform::Window("DialErreur") {
  Layout();
  CreateControls();
}

void DialErreur::Layout() {
  setKind(platform::WindowKind::Modal);
  setTitle("Erreur");
  setSize(301, 120);
  setResizable(true);
  setCloseBox(true);
  setMinimizeBox(false);
}

void DialErreur::CreateControls() {
  pushButton1_ = &add<platform::PushButton>("PushButton1", 123, 89, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton1_->setTabIndex(0);
  pushButton1_->onAction = [this] { PushButton1_Action(); };

  canvas1_ = &add<platform::Canvas>("Canvas1", 13, 13, 38, 49);
  canvas1_->setTabIndex(1);
  canvas1_->onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };

  staticText1_ = &add<platform::StaticText>("StaticText1", 62, 19, 218, 43);
  staticText1_->setTabIndex(2);
  staticText1_->setMultiline(true);

  // The store of the catalogue, below the box's visible area.
  listBox1_ = &add<platform::ListBox>("ListBox1", 58, 150, 100, 100);
  listBox1_->setTabIndex(3);
  listBox1_->setEnabled(false);
  platform::TextStyle listStyle;
  listStyle.size = 12;
  listBox1_->setStyle(listStyle);
  const std::string& text = errorCatalogue();
  std::size_t start = 0;
  while (true) {
    std::size_t cr = text.find('\r', start);
    listBox1_->addRow({text.substr(start, cr == std::string::npos ? std::string::npos : cr - start)});
    if (cr == std::string::npos) break;
    start = cr + 1;
  }
}

void DialErreur::Event_Open() { platform::backend().beep(); }

void DialErreur::PushButton1_Action() { hide(); }

// Our own stop sign: a red octagon with a white bar, in the canvas's
// top-left 32-point square (y down).
void DialErreur::Canvas1_Paint(platform::Graphics& g) {
  const double s = 32, k = s * 0.29289321881345254;  // corner cut of a regular octagon
  std::vector<platform::GPoint> octagon = {{k, 0},     {s - k, 0}, {s, k},     {s, s - k},
                                           {s - k, s}, {k, s},     {0, s - k}, {0, k}};
  g.setForeColor({200, 0, 0});
  g.fillPolygon(octagon);
  g.setForeColor({0, 0, 0});
  g.setPenSize(1, 1);
  g.drawPolygon(octagon);
  g.setForeColor({255, 255, 255});
  g.fillRect(7, 13, s - 14, 6);
}

DialErreur& dialErreur() {
  if (!g_box) {
    g_box = std::make_unique<DialErreur>();
    g_box->open();
  }
  return *g_box;
}

void resetDialErreur() {
  if (!g_box) return;
  std::unique_ptr<DialErreur> box = std::move(g_box);
  box->close();
}

void Erreur(std::int64_t n) {
  if (n < 1 || n > 10) return;
  BoxCloser closer;
  DialErreur& box = dialErreur();
  box.StaticText1().setText(box.ListBox1().cell(static_cast<int>(n), 0));
  box.showModal();
}

namespace {

std::string valueMessage(std::string_view heading, std::string_view field, std::string_view accepts) {
  std::string text(heading);
  text += " : ";
  text += field;
  if (!accepts.empty()) {
    text += "\rIl faut ";
    text += accepts;
    text += '.';
  }
  return text;
}

}  // namespace

std::string incorrectValueMessage(std::string_view field, std::string_view accepts) {
  return valueMessage("Valeur incorrecte", field, accepts);
}

std::string tooLargeValueMessage(std::string_view field, std::string_view accepts) {
  return valueMessage("Valeur trop grande", field, accepts);
}

void showErrorText(const std::string& text) {
  BoxCloser closer;
  DialErreur& box = dialErreur();
  // A field's name and what it takes may need four lines: the message
  // reaches down to just above "D'accord".
  const platform::StaticText& label = box.StaticText1();
  box.StaticText1().setBounds(label.left(), label.top(), label.width(), kOwnTextHeight);
  box.StaticText1().setText(text);
  box.showModal();
}
