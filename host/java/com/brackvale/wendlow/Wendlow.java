package com.brackvale.wendlow;

/** The activity's stand-in: the game asks for it by name when the back key leaves the title. */
public final class Wendlow {
    private static final Wendlow INSTANCE = new Wendlow();
    private static int requests;

    private Wendlow() {}

    public static Wendlow getInstance() {
        requests++;
        System.out.println("java-host: getInstance " + requests);
        System.out.flush();
        return INSTANCE;
    }

    public static int instanceRequests() {
        return requests;
    }
}
