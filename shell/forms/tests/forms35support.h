#pragma once
// Shared set-up of the tests of the catalogue helper forms: the demo project with its
// catalogues and code table, opened in the shell's main window.
#include "shell/modulemessages.h"
#include "shell/tests/shelltest.h"

class CatalogueFormTest : public ShellTest {
  protected:
    QString project;
    std::unique_ptr<kvp::shell::TKVPmain> window;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        for (const char* file : {"demo.pkt", "fix.pkt", "SDI.KOD"})
            QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                        project + u'/' + QString::fromLatin1(file));
        window = Window({project});
        kvp::shell::InstallModuleMessageHandlers();
    }
    void TearDown() override {
        kvp::shell::RemoveModuleMessageHandlers();
        ShellTest::TearDown();
    }
    QString P(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
};
