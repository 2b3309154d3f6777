#pragma once
// The application object: the host creates one, runs it, and forwards the lifecycle to it.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls the launch handler once.
    int run();

private:
    bool launched_ = false;
};

}  // namespace engine
