#pragma once

#include <QLoggingCategory>

// Why a step that the program goes on without (a file step, the move to its folder, loading the
// skin engine) failed. Silent by default, as the program logs nothing; QT_LOGGING_RULES=
// "vintrale.*=true" shows them on the standard error.
Q_DECLARE_LOGGING_CATEGORY(vintraleFiles)
Q_DECLARE_LOGGING_CATEGORY(vintraleStart)
Q_DECLARE_LOGGING_CATEGORY(vintraleSkin)
