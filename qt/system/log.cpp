#include "qt/system/log.h"

// Only critical messages are on unless the rules say otherwise, and these categories write
// none: the program stays silent until asked.
Q_LOGGING_CATEGORY(vintraleFiles, "vintrale.files", QtCriticalMsg)
Q_LOGGING_CATEGORY(vintraleStart, "vintrale.start", QtCriticalMsg)
Q_LOGGING_CATEGORY(vintraleSkin, "vintrale.skin", QtCriticalMsg)
