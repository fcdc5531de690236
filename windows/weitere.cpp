#include "windows/weitere.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <algorithm>

#include "encoding/payload_fields.h"
#include "encoding/symbology.h"
#include "windows/qt_cp1252.h"
#include "windows/selection.h"
#include "windows/symbol_export.h"

namespace {

const TFrameLayout kLayout{
    .Caption = u"Weitere Codes",
    .Client = {417, 304},
    .Back = {8, 240, 89, 25},
    .Display = {8, 104, 401, 129},
    .DisplayName = "EditWeitere",
    .StringField = {8, 76, 273, 21},
    .CopyBarcode = {104, 240, 97, 25},
    .CopyBarcodeName = "Button2",
    .CopyString = {288, 75, 97, 22},
    .CopyStringName = "Button3",
    .WindowMode = false,
};

// Where the window keeps its choice between runs.
QSettings Settings() { return QSettings(QStringLiteral("barfont"), QStringLiteral("barfont")); }
const QString kRowKey = QStringLiteral("Weitere/Barcode");
const QString kOptionsKey = QStringLiteral("Weitere/Optionen");
const QString kModuleKey = QStringLiteral("Weitere/Modul");
const QString kValuesKey = QStringLiteral("Weitere/Werte");
QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// and a row's fields under "Weitere/Felder/" and its name
QString FieldsKey(const TSymbologyRow& row) {
  return QStringLiteral("Weitere/Felder/") + Latin1(row.Name);
}

// The first label, whose place tells how far the window has moved its
// controls aside for a wide symbol.
constexpr QRect kLabelArt{8, 10, 41, 13};
// The valued options stand up to the display's right edge, on further
// lines where they do not fit beside the check boxes; the field pane below
// them, a line of a label and an input for each field, as many as
// kVisibleFields shown, from the string field's line on, which moves down.
const int kLeft = kLayout.Display.x();
const int kOptionsRight = kLayout.Display.x() + kLayout.Display.width();
constexpr int kOptionLine = 26;
constexpr int kFieldsTop = 75;
constexpr int kFieldPitch = 24;
constexpr int kFieldGap = 5;
constexpr std::size_t kVisibleFields = 5;

// A row shows here when no window shows it, or when its window does less
// than the other callers (its own encoder for the window).
bool Listed(const TSymbologyRow& row) {
  return row.Window == TSymbologyWindow::swNone || row.WindowEncode != nullptr;
}

double DefaultModule(const TSymbologyOptions& options) {
  const TBarcodeFace* face = FaceNamed(FaceOf(options));
  return face ? DefaultModuleMm(*face) : 0.254;
}

}  // namespace

std::vector<TSymbology> WeitereRows() {
  std::vector<TSymbology> rows;
  for (const TSymbologyRow& row : kSymbologies)
    if (Listed(row)) rows.push_back(row.Symbology);
  return rows;
}

TFormWeitere::TFormWeitere(TAuswahl& auswahl)
    : TBarcodeWindow(auswahl, kLayout),
      LabelArt(MakeControl<QLabel>(QStringLiteral("&Art :"), kLabelArt, "LabelArt", this)),
      Symbologie(new QComboBox(this)),
      Hilfe(MakeControl<QLabel>(QString(), {8, 34, 401, 13}, "Hilfe", this)),
      Demo(MakeControl<QCheckBox>(QStringLiteral("Demo &Fonts"), {8, 52, 97, 17}, "Demo", this)),
      Post(MakeControl<QCheckBox>(QStringLiteral("Post Code"), {112, 52, 89, 17}, "Post", this)),
      CheckDigit(MakeControl<QCheckBox>(QStringLiteral("&Prüfziffer"), {208, 52, 89, 17},
                                        "CheckDigit", this)),
      Speichern(MakeControl<QPushButton>(QStringLiteral("Spei&chern …"), {208, 240, 97, 25},
                                         "Speichern", this)),
      Drucken(MakeControl<QPushButton>(QStringLiteral("&Drucken …"), {312, 240, 97, 25},
                                       "Drucken", this)),
      BildKopieren(MakeControl<QPushButton>(QStringLiteral("Bild &kopieren"), {312, 272, 97, 25},
                                            "BildKopieren", this)),
      LabelModul(MakeControl<QLabel>(QStringLiteral("&Modulbreite (mm) :"), {8, 278, 97, 13},
                                     "LabelModul", this)),
      Modul(new QDoubleSpinBox(this)) {
  Display->SetMinimumModulePixels(2);
  for (const TValuedOptionRow& option : kValuedOptions) {
    TValuedControl& c = Valued[option.Option];
    c.Label = MakeControl<QLabel>(FromCp1252(option.GermanLabel) + QStringLiteral(" :"),
                                  {0, 54, 60, 13},
                                  ("Label_" + std::string(option.Name)).c_str(), this);
    if (!option.Values.empty()) {
      // each value under its German name where it has one
      c.List = new QComboBox(this);
      const QStringList values = Latin1(option.Values).split(u' ');
      const QStringList shown =
          option.GermanValues.empty() ? values : FromCp1252(option.GermanValues).split(u' ');
      for (qsizetype i = 0; i < values.size(); ++i) c.List->addItem(shown[i], values[i]);
      c.List->setGeometry(0, 50, 57, 21);
      WidenToText({c.List});
    } else {
      c.Number = new QSpinBox(this);
      c.Number->setRange(option.Min, option.Max);
      c.Number->setGeometry(0, 50, 49, 21);
    }
    c.Control()->setObjectName(Latin1(option.Name));
    c.Control()->setToolTip(FromCp1252(option.GermanHelp));
    c.SetText(Latin1(option.Default));
    c.Label->setBuddy(c.Control());
    WidenToText({c.Label});
  }
  Symbologie->setObjectName(QStringLiteral("Symbologie"));
  Symbologie->setGeometry(56, 6, 225, 22);
  for (TSymbology symbology : WeitereRows()) {
    const TSymbologyRow& row = RowOf(symbology);
    Symbologie->addItem(FromCp1252(row.DisplayName), int(symbology));
    Symbologie->setItemData(Symbologie->count() - 1, FromCp1252(row.GermanHelp), Qt::ToolTipRole);
    if (!row.Fields.empty()) AddFieldPane(symbology);
  }
  LabelArt->setBuddy(Symbologie);

  Modul->setObjectName(QStringLiteral("Modul"));
  Modul->setGeometry(112, 274, 73, 21);
  Modul->setDecimals(3);
  Modul->setRange(0.1, 5.0);
  Modul->setSingleStep(0.001);
  Modul->setToolTip(QStringLiteral("Breite des schmalsten Strichs beim Speichern und Drucken"));
  LabelModul->setBuddy(Modul);
  Speichern->setToolTip(QStringLiteral("Als PNG, SVG oder PDF speichern (Strg+S)"));
  Drucken->setToolTip(QStringLiteral("In Nenngröße drucken (Strg+P)"));
  BildKopieren->setToolTip(QStringLiteral("Als Bild kopieren (Strg+Umschalt+C)"));

  WidenToText({LabelArt, Demo, Post, LabelModul});
  SetTabOrder({Button1, Symbologie, Demo, Post, CheckDigit});
  QWidget* previous = CheckDigit;
  for (const TValuedControl& c : Valued) {
    QWidget::setTabOrder(previous, c.Control());
    previous = c.Control();
  }
  for (const TFieldPane& pane : Panes)
    for (QLineEdit* input : pane.Inputs) {
      QWidget::setTabOrder(previous, input);
      previous = input;
    }
  QWidget::setTabOrder(previous, Display);
  SetTabOrder({Display, CopyBarcodeButton, Edit1, CopyStringButton, Speichern, Drucken, Modul,
               BildKopieren});

  Recall();
  ShowRow();

  connect(Symbologie, &QComboBox::currentIndexChanged, this, &TFormWeitere::SymbologieChange);
  connect(Post, &QCheckBox::clicked, this, &TFormWeitere::OptionClick);
  connect(CheckDigit, &QCheckBox::clicked, this, &TFormWeitere::OptionClick);
  connect(Demo, &QCheckBox::clicked, this, &TFormWeitere::DemoClick);
  for (const TValuedControl& c : Valued) {
    if (c.List) connect(c.List, &QComboBox::activated, this, &TFormWeitere::OptionClick);
    if (c.Number) connect(c.Number, &QSpinBox::valueChanged, this, &TFormWeitere::OptionClick);
  }
  for (const TFieldPane& pane : Panes)
    for (QLineEdit* input : pane.Inputs) {
      connect(input, &QLineEdit::textChanged, this, &TFormWeitere::FieldEdit);
      // refused input beeps, as in the selection window's entry
      connect(input, &QLineEdit::inputRejected, this, [] { TAuswahl::Beep(); });
    }
  connect(Modul, &QDoubleSpinBox::valueChanged, this, [this] { Remember(); });
  connect(Speichern, &QPushButton::clicked, this, &TBarcodeWindow::SaveSymbol);
  connect(Drucken, &QPushButton::clicked, this, &TBarcodeWindow::PrintSymbol);
  connect(BildKopieren, &QPushButton::clicked, this, &TBarcodeWindow::CopyImage);
}

// The pane sits in the window's layout under the options, hidden until its
// row is chosen (ShowRow); its labels as wide as its longest one, its inputs
// the rest of the display's width.
void TFormWeitere::AddFieldPane(TSymbology symbology) {
  const TSymbologyRow& row = RowOf(symbology);
  TFieldPane pane;
  pane.Symbology = symbology;
  pane.Area = new QScrollArea(this);
  const std::string name(row.Name);
  pane.Area->setObjectName(QString::fromStdString("Felder_" + name));
  pane.Area->setFrameShape(QFrame::NoFrame);
  pane.Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane.Area->setFocusPolicy(Qt::NoFocus);
  auto* fields = new QWidget;
  // In the window first, so that the labels measure in its font.
  pane.Area->setWidget(fields);
  const int count = int(FieldCount(row.Fields));
  int labelWidth = 0;
  for (int i = 0; i < count; ++i) {
    const std::string id = name + "_" + std::to_string(i + 1);
    QLabel* label = MakeControl<QLabel>(
        FromCp1252(FieldName(row.Fields, std::size_t(i))) + QStringLiteral(" :"),
        {0, i * kFieldPitch + 4, 0, 13}, ("Label_" + id).c_str(), fields);
    WidenToText({label});
    labelWidth = std::max(labelWidth, label->width());
    auto* input = new QLineEdit(fields);
    input->setObjectName(QString::fromStdString(id));
    input->setValidator(new TLineValidator(input));
    label->setBuddy(input);
    pane.Labels.push_back(label);
    pane.Inputs.push_back(input);
  }
  const int shown = std::min(count, int(kVisibleFields));
  const int width = kLayout.Display.width() -
                    (count > shown ? pane.Area->verticalScrollBar()->sizeHint().width() : 0);
  for (int i = 0; i < count; ++i)
    pane.Inputs[std::size_t(i)]->setGeometry(labelWidth + 8, i * kFieldPitch,
                                             width - labelWidth - 8, 21);
  fields->setFixedSize(width, count * kFieldPitch - 3);
  pane.Area->setGeometry(kLeft, kFieldsTop, kLayout.Display.width(), shown * kFieldPitch - 3);
  pane.Area->hide();
  Panes.push_back(std::move(pane));
}

const TFormWeitere::TFieldPane* TFormWeitere::FieldPane() const {
  for (const TFieldPane& pane : Panes)
    if (pane.Symbology == Symbology()) return &pane;
  return nullptr;
}

// The inputs as the batch command takes a line: tab-separated, each as
// typed, the trailing empty ones left out (none given: an empty entry).
std::string TFormWeitere::WindowEntry() const {
  const TFieldPane* pane = FieldPane();
  if (!pane) return TBarcodeWindow::WindowEntry();
  std::string entry;
  std::size_t given = 0;
  for (const QLineEdit* input : pane->Inputs) {
    if (input != pane->Inputs.front()) entry += kFieldSeparator;
    const QString text = input->text();
    entry += text.toStdString();
    // a field of spaces is empty, as the encoders read it
    if (text.count(u' ') != text.size()) given = entry.size();
  }
  entry.resize(given);
  return entry;
}

TSymbology TFormWeitere::Symbology() const {
  return TSymbology(Symbologie->currentData().toInt());
}

bool TFormWeitere::ChooseSymbology(TSymbology symbology) {
  const int index = Symbologie->findData(int(symbology));
  if (index < 0) return false;
  Symbologie->setCurrentIndex(index);
  return true;
}

TSymbologyOptions TFormWeitere::WindowOptions() const {
  const unsigned takes = RowOf(Symbology()).Options;
  TSymbologyOptions options{.Symbology = Symbology()};
  options.Post = (takes & soPost) != 0 && Post->isChecked();
  options.CheckDigit = (takes & soCheckDigit) != 0 && CheckDigit->isChecked();
  for (const TValuedOptionRow& option : kValuedOptions)
    if ((RowOf(Symbology()).Valued & ValuedBit(option.Option)) != 0)
      SetValue(options.Values, option.Option, Valued[option.Option].Text().toStdString());
  return options;
}

std::optional<double> TFormWeitere::ChosenModuleMm() const { return Modul->value(); }

// The row's help, and only the options it takes.
void TFormWeitere::ShowRow() {
  const TSymbologyRow& row = RowOf(Symbology());
  Hilfe->setText(FromCp1252(row.GermanHelp));
  Post->setVisible((row.Options & soPost) != 0);
  CheckDigit->setVisible((row.Options & soCheckDigit) != 0);
  // Where the window has moved its controls aside for a wide symbol.
  const int shift = LabelArt->x() - kLabelArt.x();
  std::vector<const QWidget*> placed;
  // The valued options in a row after the boxes the row has, and on lines
  // of their own where they do not fit.
  int x = Post->isVisibleTo(this) || CheckDigit->isVisibleTo(this) ? 304 : 112;
  int lines = 0;
  for (const TValuedOptionRow& option : kValuedOptions) {
    const TValuedControl& c = Valued[option.Option];
    const bool takes = (row.Valued & ValuedBit(option.Option)) != 0;
    c.Label->setVisible(takes);
    c.Control()->setVisible(takes);
    placed.insert(placed.end(), {c.Label, c.Control()});
    if (!takes) continue;
    if (x + c.Label->width() + 4 + c.Control()->width() > kOptionsRight) {
      x = kLeft;
      ++lines;
    }
    c.Label->move(shift + x, 54 + lines * kOptionLine);
    x += c.Label->width() + 4;
    c.Control()->move(shift + x, 50 + lines * kOptionLine);
    x += c.Control()->width() + 12;
  }
  // The row's fields under them.
  const TFieldPane* pane = FieldPane();
  for (const TFieldPane& p : Panes) {
    p.Area->setVisible(&p == pane);
    placed.push_back(p.Area);
  }
  if (pane) pane->Area->move(shift + kLeft, kFieldsTop + lines * kOptionLine);
  const int room = lines * kOptionLine + (pane ? pane->Area->height() + kFieldGap : 0);
  if (room == Room) return;
  // The string field and everything below it make way.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->y() >= kFieldsTop + Room &&
        std::find(placed.begin(), placed.end(), child) == placed.end())
      child->move(child->pos() + QPoint(0, room - Room));
  Room = room;
  SetAddedHeight(room);
}

QWidget* TFormWeitere::TValuedControl::Control() const {
  return List ? static_cast<QWidget*>(List) : Number;
}

QString TFormWeitere::TValuedControl::Text() const {
  return List ? List->currentData().toString() : QString::number(Number->value());
}

void TFormWeitere::TValuedControl::SetText(const QString& text) const {
  if (List) {
    const int index = List->findData(text, Qt::UserRole, Qt::MatchFixedString);
    if (index >= 0) List->setCurrentIndex(index);
  } else {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) Number->setValue(value);
  }
}

void TFormWeitere::Encode() {
  if (isVisible()) TBarcodeWindow::FormActivate();
}

void TFormWeitere::FormActivate() {
  // The demo flag is the selection window's, for every window alike.
  Demo->setChecked(Auswahl.DemoFlag());
  TBarcodeWindow::FormActivate();
}

void TFormWeitere::SymbologieChange() {
  ShowRow();
  Modul->setValue(DefaultModule(WindowOptions()));
  Remember();
  Encode();
}

void TFormWeitere::OptionClick() {
  Remember();
  Encode();
}

void TFormWeitere::FieldEdit() {
  Remember();
  Encode();
}

void TFormWeitere::DemoClick() {
  Auswahl.DemoFonts->setChecked(Demo->isChecked());
  Encode();
}

// The window's box for an option it remembers; the demo flag is the
// selection window's, and a padded entry is written back to it.
QCheckBox* TFormWeitere::BoxOf(TSymbologyOption option) const {
  switch (option) {
    case soPost:
      return Post;
    case soCheckDigit:
      return CheckDigit;
    case soDemo:
    case soPad:
      break;
  }
  return nullptr;
}

void TFormWeitere::Remember() const {
  QSettings settings = Settings();
  const std::string_view name = SymbologyName(Symbology());
  settings.setValue(kRowKey, QString::fromLatin1(name.data(), qsizetype(name.size())));
  QStringList options;
  for (const TOptionName& option : kOptionNames)
    if (const QCheckBox* box = BoxOf(option.Option); box && box->isChecked())
      options << QString::fromLatin1(option.Name.data(), qsizetype(option.Name.size()));
  settings.setValue(kOptionsKey, options);
  QStringList values;
  for (const TValuedOptionRow& option : kValuedOptions)
    values << Latin1(option.Name) + u'=' + Valued[option.Option].Text();
  settings.setValue(kValuesKey, values);
  settings.setValue(kModuleKey, Modul->value());
  for (const TFieldPane& pane : Panes) {
    QStringList fields;
    for (const QLineEdit* input : pane.Inputs) fields << input->text();
    settings.setValue(FieldsKey(RowOf(pane.Symbology)), fields);
  }
}

void TFormWeitere::Recall() {
  QSettings settings = Settings();
  const std::optional<TSymbology> row =
      SymbologyByName(settings.value(kRowKey).toString().toStdString());
  if (!row || !ChooseSymbology(*row)) Symbologie->setCurrentIndex(0);
  const QStringList options = settings.value(kOptionsKey).toStringList();
  for (const TOptionName& option : kOptionNames)
    if (QCheckBox* box = BoxOf(option.Option))
      box->setChecked(options.contains(
          QString::fromLatin1(option.Name.data(), qsizetype(option.Name.size()))));
  for (const QString& value : settings.value(kValuesKey).toStringList())
    if (const std::optional<TValuedOption> option =
            ValuedOptionByName(value.section(u'=', 0, 0).toStdString()))
      Valued[*option].SetText(value.section(u'=', 1));
  for (const TFieldPane& pane : Panes) {
    const QStringList fields = settings.value(FieldsKey(RowOf(pane.Symbology))).toStringList();
    for (std::size_t i = 0; i < pane.Inputs.size() && i < std::size_t(fields.size()); ++i)
      pane.Inputs[i]->setText(fields[qsizetype(i)]);
  }
  bool ok = false;
  const double mm = settings.value(kModuleKey).toDouble(&ok);
  Modul->setValue(ok && mm > 0 ? mm : DefaultModule(WindowOptions()));
}
