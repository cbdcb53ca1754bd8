#pragma once

#include "common/handlers/program_events.h"

#include <QObject>

class QSessionManager;

namespace vintrale::qt {

// The desktop session's end as the X session manager tells it through Qt. The manager first asks
// whether the program may end (Qt's commitDataRequest); once every program has agreed it tells
// them to end (its Die, which Qt hands the application as a Quit request). A cancelled end is
// never passed on by Qt, so an answer to the query must not change what a later close does: only
// the end itself ends the program without the question.
class SessionEnd : public QObject {
public:
    // Raises sessionEndQuery and sessionEnded through events, which must outlive it.
    SessionEnd(QObject* parent, const ProgramEvents& events);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommitDataRequest(QSessionManager& manager);

    const ProgramEvents& events_;
};

} // namespace vintrale::qt
