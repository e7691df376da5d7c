#pragma once
// Shared set-up of the tests of the catalogue helper forms: the demo project with its
// catalogues and code table, opened in the shell's main window.
#include "shell/forms/tests/shellformfixture.h"

class CatalogueFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject({"demo.pkt", "fix.pkt", "SDI.KOD"}, ModuleMessages::Shown); }
    QString P(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
};
