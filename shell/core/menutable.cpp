#include "shell/core/menutable.h"

#include "shell/core/shellstate.h"

namespace kvp::shell {

namespace {

MenuEntry Item(const QString& name, const QString& caption, Command command) {
    MenuEntry e;
    e.name = name;
    e.caption = caption;
    e.command = command;
    return e;
}

MenuEntry Separator() {
    MenuEntry e;
    e.separator = true;
    return e;
}

MenuEntry Submenu(const QString& name, const QString& caption, QList<MenuEntry> children) {
    MenuEntry e = Item(name, caption, Command::None);
    e.children = std::move(children);
    return e;
}

// forms36: the raw-data form has Leica SKI pages (6 in, 7 out) but no Leica SKI conversion.
bool ConvertsNothing(const QString& form, int number) {
    return form == u"Tkvp3aForm" && (number == fmtLeicaSkiIn || number == fmtLeicaSkiOut);
}

MenuEntry Form(const QString& name, const QString& caption, const QString& form, int number = 0,
               const QString& formCaption = QString()) {
    MenuEntry e = Item(name, caption, Command::OpenForm);
    e.form.form = form;
    e.form.number = number;
    e.form.caption = formCaption;
    e.form.convertsNothing = ConvertsNothing(form, number); // forms36
    return e;
}

MenuEntry Edit(const QString& name, const QString& caption, const QString& title, int initialExtKind,
               int kind, int optionSet) {
    MenuEntry e = Item(name, caption, Command::EditFile);
    e.edit = {title, initialExtKind, kind, optionSet};
    return e;
}

MenuEntry Program(const QString& name, const QString& caption, const QString& program, bool wait) {
    MenuEntry e = Item(name, caption, Command::StartProgram);
    e.program = program;
    e.wait = wait;
    e.requiresAnyProgram = {program};
    return e;
}

MenuEntry Classic(const QString& name, const QString& caption, int number) {
    MenuEntry e = Item(name, caption, Command::ClassicProgram);
    e.number = number;
    return e;
}

MenuEntry Import(const QString& name, const QString& caption, int format) {
    MenuEntry e = Item(name, caption, Command::OpenForm);
    e.form = RawDataImportPreset(format);
    return e;
}

MenuEntry WithHint(MenuEntry e, const QString& hint) {
    e.hint = hint;
    return e;
}

MenuEntry WithShortcut(MenuEntry e, const QString& shortcut) {
    e.shortcut = shortcut;
    return e;
}

MenuEntry AlwaysOn(MenuEntry e) {
    e.alwaysEnabled = true;
    return e;
}

MenuEntry Hidden(MenuEntry e) {
    e.visible = false;
    return e;
}

QList<MenuEntry> FileMenu() {
    return {
        AlwaysOn(WithShortcut(Item("FileOpen", "Å&bn projekt ...", Command::FileOpen), "Ctrl+O")),
        WithShortcut(Item("FileSaveAs", "Ge&m Som...", Command::FileSaveAs), "Ctrl+S"),
        Item("Initialise", "Initialisé&r", Command::Initialise),
        Separator(),
        Item("LoadAdmin", "&Hent Adm. data", Command::LoadAdmin),
        Item("SaveAdmin", "Gem Adm. &data", Command::SaveAdmin),
        Separator(),
        Item("FilePrint", "&Udskriv", Command::Print),
        Item("FilePrintSetup", "Si&de opsætning...", Command::PrintSetup),
        Item("ProjectShortcut", "Projekt &genvej", Command::ProjectShortcut),
        Separator(),
        WithHint(Item("Settings", "&Indstillinger", Command::Settings), "Kvp indstillinger"),
        Item("SpecialMenuEditor", "Spe&cial-menu", Command::SpecialMenuEditor),
        Separator(),
        AlwaysOn(Item("Exit", "&Afslut", Command::Exit)),
    };
}

QList<MenuEntry> EditMenu() {
    return {
        WithShortcut(Item("EditCut", "&Klip", Command::Cut), "Ctrl+X"),
        WithShortcut(Item("EditCopy", "K&opier", Command::Copy), "Ctrl+C"),
        WithShortcut(Item("EditPaste", "Sæt i&nd", Command::Paste), "Ctrl+V"),
    };
}

QList<MenuEntry> RawDataMenu() {
    return {
        WithHint(Edit("RawEdit", "Editér", "Åbn rådatafil", 6, 6, 0), "Redigér"),
        Program("RawImportExport", "&Import/Export", InstrumentCommProgram(), true),
    };
}

QList<MenuEntry> ObservationMenu() {
    return {
        Edit("ObsEdit", "&Editér", "Åbn observations-katalog", 0, 7, 0),
        Submenu("ObsFromRaw", "Konvertér &fra rådata",
                {
                    Import("ObsImportGeodimeter", "&Geodimeter", fmtGeodimeter),
                    Import("ObsImportLeica", "&Leica", fmtLeica),
                    Import("ObsImportSokkia", "&Sokkia", fmtSokkia),
                    Import("ObsImportZeiss", "&Zeiss", fmtZeiss),
                    Import("ObsImportTrimbleDc", "&Trimble DC", fmtTrimbleDc),
                    Import("ObsImportTrimbleDini", "Trimble &DINI", fmtTrimbleDini),
                    Import("ObsImportTrimbleText", "Trimble t&xt", fmtTrimbleText),
                    Import("ObsImportLeicaSki", "L&eica SKI", fmtLeicaSkiIn),
                    Import("ObsImportLandXml", "Land&XML", fmtLandXmlIn),
                }),
        Submenu(
            "ObsToRaw", "Konvertér &til rådata",
            {
                Form("ObsExportGeodimeter", "&Geodimeter", "Tkvp3EXfrm", fmtGeodimeter, "Kvp --> Geodimeter"),
                Form("ObsExportLeica", "&Leica", "Tkvp3EXfrm", fmtLeica, "Kvp --> Leica"),
                Form("ObsExportSokkia", "&Sokkia", "Tkvp3EXfrm", fmtSokkia, "Kvp --> Sokkia"),
                Form("ObsExportZeiss", "&Zeiss", "Tkvp3EXfrm", fmtZeiss, "Kvp --> Zeiss"),
                Form("ObsExportLeicaSki", "L&eica SKI", "Tkvp3aForm", fmtLeicaSkiOut, "Kvp --> Leica SKI"),
                Form("ObsExportLandXml", "Land&XML", "Tkvp3aForm", fmtLandXmlOut, "Kvp --> LandXML"),
            }),
        Form("ObsPrint", "&Udskriv", "TprintobsFrm"),
    };
}

QList<MenuEntry> CoordinateMenu() {
    MenuEntry viewer = Item("Viewer3D", "Mav &3D", Command::Open3DViewer);
    viewer.program = Viewer3DProgram();
    viewer.requiresAnyProgram = {Viewer3DProgram()};
    return {
        Edit("CoordEdit", "&Editér", "Åbn punktkatalog", 0, 8, 0),
        Form("Mav", "&Mav", "TMavForm"),
        viewer,
        Program("Calculator", "&Regnemaskine", CalculatorProgram(), false),
        Submenu("Dsfl", "&DSFL konvertering",
                {Form("KvpToDsfl", "&Kvp --> DSFL", "TKVP_DSFL"),
                 Form("DsflToKvp", "&DSFL --> Kvp", "TDSFL_KVP")}),
        Submenu("Dxf", "DX&F konvertering",
                {Form("KvpToDxf", "&Kvp --> DXF", "TDXFFORM", 2, "Kvp --> DXF"),
                 Form("DxfToKvp", "&DXF --> Kvp", "TDXFFORM", 3, "DXF --> Kvp")}),
        Submenu("MicroStation", "&Microstation konvertering",
                {Form("KvpToDgn", "&Kvp --> Microstation V7", "Tkvp12eForm"),
                 Form("DgnToKvp", "&Microstation V7 --> Kvp", "Tkvp12fForm")}),
        Submenu("TextFile", "&Tekst-fil konvertering",
                {Form("KvpToText", "&Kvp --> Tekst-fil", "Tprintpktfrm"),
                 Form("TextToKvp", "&Tekst-fil --> Kvp", "Tkvp3eForm")}),
        // dsfl37: the shape form's format number is 1 for shape to catalogue, 2 for catalogue to shape.
        Hidden(Submenu("ArcView", "&ArcView konvertering",
                       {Form("KvpToShape", "&Kvp --> Shape", "Tkvp3shpF", 2),
                        Form("ShapeToKvp", "S&hape --> Kvp", "Tkvp3shpF", 1)})),
        Hidden(Submenu("MapInfo", "Map&Info konvertering",
                       {Item("KvpToMif", "&Kvp --> MIF/MID", Command::None),
                        Item("MifToKvp", "&MIF/MID --> Kvp", Command::None)})),
        Submenu("Utilities", "&Hjælpefunktioner",
                {
                    Form("Sort", "&Sortering", "TsortForm", 0, "Punktkatalog sortering"),
                    Form("Merge", "Sammenlæg  &kataloger", "TsammenForm"),
                    Form("Difference", "&Differens mellem kataloger", "Tdifferenser"),
                    Form("Extract", "&Filter", "TudtraekFrm"),
                    Form("NewCodeTable", "&Opret kodetabel", "TnyKodeF"),
                }),
        Program("CoordTransform", "S&ystem transformationer", CoordTransProgram(), true),
    };
}

QList<MenuEntry> WindowsFunctionMenu() {
    return {
        Submenu("ObsReduction", "&Observations reduktion",
                {Form("Horizontal", "&Horisontudjævning", "ThorForm"),
                 Form("Levelling", "&Nivellementsreduktion", "TnivForm")}),
        Form("Detail", "&Detailmåling", "Tkvp6Frm1"),
        Submenu("Traverse", "&Polygon",
                {Form("TraverseTransformation", "&Transformation", "TpolyFrm", 1, "Polygon (Transformation)"),
                 Form("TraversePlain", "&Almindelig", "TpolyFrm", 2, "Polygon (Alm.)")}),
        Form("Transformation", "&Transformation", "Ttrans2F"),
        Submenu("SettingOut", "&Afsætning",
                {Form("SettingOutPoints", "&Afsætning", "Tsub9Frm", 1),
                 Form("SettingOutChainage", "&Stationering", "Tsub9Frm", 2),
                 Form("SettingOutAlignment", "&Tracé", "Tsub9Frm", 3)}),
        Form("Network", "&Netudjævning", "TKVP11Form"),
        Submenu("Extraction", "&Udtræk fra kataloger",
                {Form("ExtractFix", "&Fixpunkter", "TfixudFrm", 1, "Udtræk af fikspunkter"),
                 Form("ExtractObs", "&Observationer", "TfixudFrm", 2, "Udtræk af observationer")}),
        Edit("EditResult", "&Editér resultatfil", "Åbn resultatfil", 4, 4, 2),
        AlwaysOn(Item("ToClassic", "&Klassiske moduler", Command::SwitchToClassic)),
    };
}

QList<MenuEntry> ClassicFunctionMenu() {
    MenuEntry network = Classic("ClassicNetwork", "&Netudjævning", 11);
    network.requiresAnyProgram = {QStringLiteral("KVP11P.EXE"), QStringLiteral("KVP11.EXE")};
    MenuEntry dhm = Classic("ClassicDhm", "DH&M - Digital HøjdeModul", 50);
    dhm.requiresAnyProgram = {QStringLiteral("KVP50.EXE")};
    return {
        Classic("ClassicObsReduction", "&Observations reduktion", 5),
        Classic("ClassicDetail", "&Detailmåling", 6),
        Classic("ClassicTraverse", "&Polygon", 7),
        Classic("ClassicTransformation", "Plan &transformation", 8),
        Classic("ClassicSettingOut", "&Afsætning", 9),
        Classic("ClassicConstruction", "&Geometrisk konstruktion", 10),
        network,
        Classic("ClassicUtilities", "&Hjælpefunktioner", 14),
        Classic("ClassicExtraction", "&Udtræk fra kataloger", 30),
        dhm,
        Edit("ClassicEditResult", "&Editér resultatfil", "Åbn resultatfil", 4, 4, 2),
        AlwaysOn(Item("ToWindows", "&Windows moduler", Command::SwitchToWindows)),
    };
}

QList<MenuEntry> HelpMenu() {
    return {
        AlwaysOn(Item("HomePage", "Kvp &Hjemmeside", Command::HomePage)),
        AlwaysOn(Item("SupportMail", "Ny &supportmeddelelse", Command::SupportMail)),
        Separator(),
        AlwaysOn(Item("About", "&Om Kvp ...", Command::About)),
    };
}

} // namespace

QString InstrumentCommProgram() {
    return QStringLiteral("kvpcomm");
}
QString CoordTransProgram() {
    return QStringLiteral("kvpCoordTrans2");
}
QString CalculatorProgram() {
    return QStringLiteral("kvpcalc");
}
QString Viewer3DProgram() {
    return QStringLiteral("Kvp3D");
}
QString ClassicProgramName(int n) {
    return QStringLiteral("KVP%1.EXE").arg(n);
}

QList<MenuEntry> MainMenuEntries() {
    MenuEntry classic = Submenu("FunktionerClassic", "F&unktioner", ClassicFunctionMenu());
    classic.visible = false;
    return {
        Submenu("Filer", "&Filer", FileMenu()),
        Submenu("Rediger", "&Rediger", EditMenu()),
        Submenu("Raadata", "Rå&data", RawDataMenu()),
        Submenu("Obs", "&Obs.", ObservationMenu()),
        Submenu("Koordinater", "&Koordinater", CoordinateMenu()),
        Submenu("FunktionerWindows", "F&unktioner", WindowsFunctionMenu()),
        classic,
        Submenu("Special", "&Special", {}),
        Submenu("Hjaelp", "&Hjælp", HelpMenu()),
    };
}

QList<MenuEntry> ToolBarEntries() {
    MenuEntry editor = Item("ToolEditor", QString(), Command::EditCatalogue);
    editor.edit = {QStringLiteral("Åbn katalog"), 0, 1, 0};
    MenuEntry calculator = Program("ToolCalculator", QString(), CalculatorProgram(), false);
    calculator.alwaysEnabled = true;
    return {
        WithHint(AlwaysOn(Item("ToolOpen", QString(), Command::FileOpen)), "Åbn projekt"),
        WithHint(Item("ToolSave", QString(), Command::FileSaveAs), "Gem projekt"),
        WithHint(Item("ToolPrint", QString(), Command::Print), "Udskriv projekt-oplysninger"),
        WithHint(calculator, "Regnemaskine"),
        WithHint(Form("ToolMav", QString(), "TMavForm"), "Mav - Kvp Grafisk Editor"),
        WithHint(editor, "Kvp Editor"),
        WithHint(Program("ToolImportExport", QString(), InstrumentCommProgram(), true), "Import/Export"),
        WithHint(Item("ToolSettings", QString(), Command::Settings), "Kvp indstillinger"),
        Separator(),
        WithHint(Item("ToolRawData", QString(), Command::RawDataImport), "Konvertér fra rådata"),
        WithHint(Form("ToolDetail", QString(), "Tkvp6Frm1"), "Detailmåling"),
        WithHint(Form("ToolNetwork", QString(), "TKVP11Form"), "Netudjævning"),
    };
}

const MenuEntry* FindEntry(const QList<MenuEntry>& entries, const QString& name) {
    for (const MenuEntry& e : entries) {
        if (!e.separator && e.name == name) return &e;
        if (const MenuEntry* inner = FindEntry(e.children, name)) return inner;
    }
    return nullptr;
}

FormPreset RawDataImportPreset(int format) {
    struct Row {
        int format;
        const char* caption;
    };
    static const Row rows[] = {
        {fmtGeodimeter, "Geodimeter --> Kvp"},
        {fmtLeica, "Leica --> Kvp"},
        {fmtSokkia, "Sokkia --> Kvp"},
        {fmtZeiss, "Zeiss --> Kvp"},
        {fmtLeicaSkiIn, "Leica SKI --> Kvp"},
        {fmtTrimbleDc, "Trimble --> Kvp"},
        {fmtTrimbleDini, "Trimble DINI --> Kvp"},
        {fmtLandXmlIn, "LandXML --> Kvp"},
        {fmtTrimbleText, "Trimble txt --> Kvp"},
    };
    for (const Row& r : rows)
        if (r.format == format)
            return {QStringLiteral("Tkvp3aForm"), format, QString::fromUtf8(r.caption), true,
                    ConvertsNothing(QStringLiteral("Tkvp3aForm"), format)}; // forms36: Leica SKI
    return {};
}

bool EntryAvailable(const MenuEntry& entry, const Availability& available, int surveyFormat) {
    if (entry.separator) return false;
    if (!entry.children.isEmpty()) {
        for (const MenuEntry& child : entry.children)
            if (EntryAvailable(child, available, surveyFormat)) return true;
        return false;
    }
    if (!entry.requiresAnyProgram.isEmpty()) {
        bool found = false;
        for (const QString& program : entry.requiresAnyProgram)
            found = found || (available.programInstalled && available.programInstalled(program));
        if (!found) return false;
    }
    switch (entry.command) {
    case Command::None:
        return false;
    case Command::OpenForm:
        return !entry.form.convertsNothing && available.formBuilt && available.formBuilt(entry.form.form);
    case Command::RawDataImport: {
        const FormPreset preset = RawDataImportPreset(surveyFormat);
        return !preset.form.isEmpty() && !preset.convertsNothing && available.formBuilt &&
               available.formBuilt(preset.form);
    }
    case Command::EditFile:
    case Command::EditCatalogue:
        return available.editorAvailable;
    default:
        return true;
    }
}

bool EntryEnabled(const MenuEntry& entry, bool projectShown, const Availability& available,
                  int surveyFormat) {
    if (!entry.alwaysEnabled && !projectShown) return false;
    return EntryAvailable(entry, available, surveyFormat);
}

} // namespace kvp::shell
