import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.List;

// Starts the JNI round trip. The bridge classes come through a class loader of their own, as
// an Android application's do, so a thread that native code starts cannot find them with
// FindClass and has to go through the engine's class cache.
public final class Main {
  public static void main(String[] args) throws Exception {
    if (args.length != 1) {
      fail("usage: java -Djava.library.path=<native dir> -cp <classes> Main <bridge classes>");
    }
    try {
      ClassLoader.getSystemClassLoader().loadClass("jnitest.Bridge");
      fail("the bridge classes are on the class path; the test would not show anything");
    } catch (ClassNotFoundException expected) {
      // The bridge is reachable through its own loader only.
    }
    URL bridgeClasses = new File(args[0]).toURI().toURL();
    List<?> failures;
    try (URLClassLoader loader = new URLClassLoader(new URL[] {bridgeClasses})) {
      Class<?> roundTrip = Class.forName("jnitest.RoundTrip", true, loader);
      failures = (List<?>) roundTrip.getMethod("run").invoke(null);
    } catch (InvocationTargetException e) {
      Throwable cause = e.getCause();
      if (cause instanceof UnsatisfiedLinkError) {
        fail("cannot load the native test library: " + cause.getMessage());
      }
      throw e;
    }
    if (!failures.isEmpty()) {
      for (Object failure : failures) System.err.println("jni round trip: FAILED: " + failure);
      System.exit(1);
    }
    System.out.println("jni round trip: every message matched");
  }

  private static void fail(String message) {
    System.err.println("jni round trip: FAILED: " + message);
    System.exit(1);
  }
}
