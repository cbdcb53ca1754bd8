#pragma once

#include <QObject>
#include <functional>

class QSessionManager;

namespace vintrale {

// The desktop session's end as the X session manager tells it through Qt. The manager first asks
// whether the program may end (Qt's commitDataRequest); once every program has agreed it tells
// them to end (its Die, which Qt hands the application as a Quit request). A cancelled end is
// never passed on by Qt, so an answer to the query must not change what a later close does: only
// the end itself ends the program without the question.
class SessionEnd : public QObject {
public:
    // query(mayAsk) returns true to object to the end; ended() runs when the session ends.
    SessionEnd(QObject* parent, std::function<bool(bool mayAsk)> query,
               std::function<void()> ended);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommitDataRequest(QSessionManager& manager);

    std::function<bool(bool mayAsk)> query_;
    std::function<void()> ended_;
};

} // namespace vintrale
