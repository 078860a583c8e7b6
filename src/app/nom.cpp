/*
 * Builds the modal site identity dialog and keeps one instance in a file-local pointer. "D'accord"
 * copies the three fields into the shared site data and hides the dialog. askSiteIdentity shows it
 * modally, then closes it, so the next opening builds a new box.
 */
#include "app/nom.hpp"

#include <memory>

#include "design/module1.hpp"

namespace {
std::unique_ptr<Nom>& instance() {
  static std::unique_ptr<Nom> w;
  return w;
}
}  // namespace

Nom::Nom()
    : platform::Window("Nom"),
      StaticText1(add<platform::StaticText>("StaticText1", 27, 30, 118, 16)),
      StaticText2(add<platform::StaticText>("StaticText2", 27, 57, 118, 16)),
      StaticText3(add<platform::StaticText>("StaticText3", 27, 84, 86, 16)),
      EditField1(add<platform::EditField>("EditField1", 145, 27, 143, 22)),
      EditField2(add<platform::EditField>("EditField2", 145, 54, 143, 22)),
      EditField3(add<platform::EditField>("EditField3", 145, 81, 143, 22)),
      PushButton1(add<platform::PushButton>("PushButton1", 126, 127, 75, 20)) {
  setKind(platform::WindowKind::Modal);
  setTitle("Nom");
  setSize(322, 163);
  setResizable(false);
  setCloseBox(false);
  setMinimizeBox(false);
  StaticText1.setText("Nom du chantier :");
  StaticText2.setText("N° du chantier :");
  StaticText3.setText("Intitulé :");
  // The tab order follows the list: labels, then the three fields, then the button.
  int tab = 0;
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &StaticText1, &StaticText2, &StaticText3, &EditField1, &EditField2, &EditField3, &PushButton1})
    c->setTabIndex(tab++);
  PushButton1.setCaption("D'accord");
  PushButton1.setDefault(true);
  PushButton1.onAction = [this] { PushButton1_Action(); };
}

void Nom::PushButton1_Action() {
  Module1().Nom_chantier = EditField1.text();
  Module1().Num_chantier = EditField2.text();
  Module1().Int_chantier = EditField3.text();
  // Hiding ends the modal showing; askSiteIdentity closes the dialog only after showModal returns.
  hide();
}

Nom& nom() {
  auto& w = instance();
  // A dialog that was closed is replaced by a freshly built one instead of being shown again.
  if (!w || w->isClosed()) w = std::make_unique<Nom>();
  return *w;
}

void closeNom() {
  auto& w = instance();
  if (w) w->close();
}

void resetNom() { instance().reset(); }

void askSiteIdentity() {
  nom().showModal();
  closeNom();
}
