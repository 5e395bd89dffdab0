#pragma once
// A report whose body is drawn by one function from its answer and the catalogue (DrawnParts).
// A change of language or theme runs that function again on the parts it drew, which set their
// new words and colours in place: the body is never drawn anew on a switch, so focus, scroll and
// the chosen row stay. A new answer or another width draws it afresh.

#include "ui/app_screen.h"
#include "ui/common/retext.h"

class DrawnReport : public AppScreen {
    Q_OBJECT
public:
    using AppScreen::AppScreen;

protected:
    // The body's drawing: makes and places its parts on a fresh drawing, words them on a switch.
    virtual void drawBody() = 0;
    // What a switch words besides the body (a note, a header's buttons, cached rows).
    virtual void rewordAround() {}
    // The body drawn afresh (the caller emptied its layout); dropped while there is none.
    void drawBodyAfresh();
    void dropBody() { _parts.clear(); }

    void retranslate() final;
    void restyle() final;

    DrawnParts _parts;

private:
    void _reword();
};
