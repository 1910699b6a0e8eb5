package jnitest;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

// The Java half of the round trip: sends a text to native code and checks the replies it
// gets back, both from this thread and from a thread native code starts.
public final class RoundTrip {
  // Two-, three- and four-byte UTF-8 characters (the cake is a surrogate pair here) and a
  // U+0000, which JNI's modified UTF-8 would have changed.
  static final String SENT =
      "{\"text\":\"cr\u00e8me br\u00fbl\u00e9e \u86cb\u7cd5 \uD83C\uDF82\",\"nul\":\"a\u0000b\"}";
  // What native code answers with, written there as UTF-8.
  static final String REPLY = "g\u00e2teau \uD83C\uDF70 \u86cb\u7cd5";

  private RoundTrip() {}

  // Called by native code through a class it did not preload, to show the FindClass fallback.
  public static String upper(String text) {
    return text.toUpperCase(Locale.ROOT);
  }

  public static List<String> run() {
    List<String> failures = new ArrayList<>();
    Bridge.sendToNative(SENT);
    List<Bridge.Message> got = Bridge.takeMessages();
    Thread caller = Thread.currentThread();
    String[] expected = {
      "native thread:" + REPLY,
      "native thread checks: ok",
      "echo:" + SENT,
      "reply:" + REPLY,
      "java thread checks: ok",
      "second native thread checks: ok",
    };
    boolean[] onNativeThread = {true, true, false, false, false, true};
    for (int i = 0; i < expected.length; i++) {
      if (i >= got.size()) {
        failures.add("message " + i + " never came, expected \"" + shown(expected[i]) + "\"");
        continue;
      }
      Bridge.Message message = got.get(i);
      if (!message.text().equals(expected[i])) {
        failures.add("message " + i + " was \"" + shown(message.text()) + "\", expected \""
            + shown(expected[i]) + "\"");
      }
      if (onNativeThread[i] == (message.thread() == caller)) {
        failures.add("message " + i + " came on thread \"" + message.thread().getName() + "\"");
      }
      if (onNativeThread[i] && message.thread() != caller && message.thread().isAlive()) {
        failures.add("message " + i + ": its native thread was not detached when it ended");
      }
    }
    for (int i = expected.length; i < got.size(); i++) {
      failures.add("unexpected message \"" + shown(got.get(i).text()) + "\"");
    }
    return failures;
  }

  // Keeps the U+0000 visible in a failure line.
  private static String shown(String text) {
    return text.replace("\u0000", "\\u0000");
  }
}
