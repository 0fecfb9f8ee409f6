#pragma once

namespace window_services {

// Where no display can be opened (a console, a login over SSH, a DISPLAY whose server is gone),
// Qt ends a program while it makes the application, with an abort and a note that reinstalling
// the program may help, which is not what is wrong. Made just before the application and told
// once the application is made, this says instead, in one line on the standard error, that
// Tovrel 95 needs a graphical desktop session, and ends the program with exit status 1.
//
// It costs nothing on a normal start: Qt decides as it always does which platform to try
// (QT_QPA_PLATFORM, -platform, the desktop's session), and only its failure is read. What Qt
// says meanwhile (the platforms it tried and could not use) is held and passed on unchanged
// once the application is made, so that a failed start shows that one line and nothing else.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application is made: Qt's messages go where they went before, the held ones first.
    void applicationMade();

private:
    bool m_watching = true;
};

} // namespace window_services
