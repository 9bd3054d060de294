#pragma once

// Qt's file dialogs keep their last folder and view in Qt's own settings
// file (QtProject.conf) whenever they are destroyed. The program writes only
// its own files, so Qt's settings are sent where no file can be made.
void keepQtSettingsUnwritten();
