<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AgreementStore</name>
    <message>
        <location filename="../src/shell/agreementstore.cpp" line="+28"/>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>تعذّرت قراءة الملف «%1»: %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a plain file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+18"/>
        <source>the file is not readable (%1)</source>
        <translation>لا يمكن قراءة الملف (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="-25"/>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <extracomment>%1 is the file&apos;s size in bytes, always more than a million.</extracomment>
        <translation>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
            <numerusform>الملف أكبر من أن يكون نص الشروط (%1 بايت)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>reading past the end of the file</source>
        <translation>محاولة قراءة ما بعد نهاية الملف</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no folder of the user&apos;s own is known</source>
        <translation>لا يُعرف مجلد خاص بالمستخدم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the folder cannot be created</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <extracomment>%1 and %3 are the paths of the two places tried, %2 and %4 what went wrong at each.</extracomment>
        <translation>تعذّر حفظ الموافقة على الشروط. «%1»: %2. «%3»: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <location filename="../src/drill/facepicture.cpp" line="+48"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>the picture is cut short</source>
        <translation>الصورة ناقصة</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the picture&apos;s size is not plausible</source>
        <translation>حجم الصورة غير معقول</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what went wrong (one of the texts below).</extracomment>
        <translation>تعذّر عرض الصورة «%1»: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is too large to be a face picture</source>
        <translation>الملف أكبر من أن يكون صورة وجه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is not a picture</source>
        <translation>الملف ليس صورة</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/app/handler.h" line="+47"/>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../src/web/pagestart.cpp" line="+26"/>
        <source>en</source>
        <extracomment>The language of this translation as a web page names it (a BCP 47 tag: &quot;de&quot;, &quot;pt-BR&quot;, &quot;zh-CN&quot;), so that a screen reader reads the page in it.</extracomment>
        <translation>ar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read %1 with a screen reader</source>
        <extracomment>The first thing a screen reader meets on the web page: a button that makes the program&apos;s controls readable. %1 is the program&apos;s name.</extracomment>
        <translation>قراءة %1 بقارئ الشاشة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/translations.cpp" line="+23"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <location filename="../src/info/sysinfo.h" line="+12"/>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message when the system information viewer cannot be started.</extracomment>
        <translation>معلومات النظام غير متاحة حاليًا.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../src/app/version.cpp" line="+12"/>
        <source>Version %1.%2.%3</source>
        <extracomment>The version line of the welcome screen: %1.%2.%3 are the version&apos;s three numbers.</extracomment>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/web/page/pagetexts.js" line="+50"/>
        <source>Loading...</source>
        <extracomment>Shown while the web page fetches and starts the program.</extracomment>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it has no WebAssembly. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser cannot run programs compiled for the web (WebAssembly). %1 is the program&apos;s name.</extracomment>
        <translation>لا يستطيع هذا المتصفح تشغيل %1: لا يدعم WebAssembly. افتح هذه الصفحة في متصفح ويب حديث، أو اسأل الشخص الذي يعتني بهذا الحاسوب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This browser cannot run %1: it is too old. Open this page in an up-to-date web browser, or ask the person who looks after this computer.</source>
        <extracomment>Shown where the web browser is too old for the program&apos;s page. %1 is the program&apos;s name.</extracomment>
        <translation>لا يستطيع هذا المتصفح تشغيل %1: إنه قديم جدًا. افتح هذه الصفحة في متصفح ويب حديث، أو اسأل الشخص الذي يعتني بهذا الحاسوب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded: this computer is offline, and %1 needs the network once to keep itself for later. Connect to the network and reload the page.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched while the computer is offline. %1 is the program&apos;s name.</extracomment>
        <translation>تعذّر تحميل %1: هذا الحاسوب غير متصل بالشبكة، ويحتاج %1 إلى الشبكة مرة واحدة ليحفظ نفسه لوقت لاحق. اتصل بالشبكة وأعد تحميل الصفحة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be loaded. Reload the page to try again.</source>
        <extracomment>Shown where the program&apos;s files could not be fetched. %1 is the program&apos;s name.</extracomment>
        <translation>تعذّر تحميل %1. أعد تحميل الصفحة لتحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not go on here: %2. Reload the page to start it again.</source>
        <extracomment>Shown where the program stopped with an error in the web browser. %1 is the program&apos;s name, %2 the error&apos;s own words (or &quot;an error&quot;).</extracomment>
        <translation>تعذّر على %1 المتابعة هنا: %2. أعد تحميل الصفحة لتشغيله من جديد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an error</source>
        <extracomment>Stands for the words of an error that has none, in &quot;could not go on here: %2&quot;.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: practise the times tables from 0 to 12. Type the product, check it, and see a happy or a sad face; tests of twelve questions keep the score.</source>
        <extracomment>The page&apos;s description, which search engines show under its name. %1 is the program&apos;s name.</extracomment>
        <translation>%1: تدرّب على جدول الضرب من 0 إلى 12. اكتب الناتج وتحقّق منه، وشاهد وجهًا سعيدًا أو حزينًا؛ واختبارات من اثني عشر سؤالًا تحسب النتيجة.</translation>
    </message>
</context>
<context>
    <name>WebPlatform</name>
    <message>
        <location filename="../src/platform/web/webplatform.cpp" line="+113"/>
        <source>%1 has ended. Reload the page to start it again.</source>
        <extracomment>Shown in the web browser, in the program&apos;s place, once it has ended (the menu&apos;s Exit, or the terms declined). %1 is the program&apos;s name.</extracomment>
        <translation>%1 انتهى. أعد تحميل الصفحة لتشغيله من جديد.</translation>
    </message>
</context>
<context>
    <name>numbrook::AboutBox</name>
    <message>
        <location filename="../src/info/aboutbox.cpp" line="+56"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;System Info...</source>
        <extracomment>Button that starts the system&apos;s information viewer; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>&amp;معلومات النظام...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>استخدام Numbrook مجاني في البيت والمدرسة، وهو مقدَّم دون أي ضمان من أي نوع.</translation>
    </message>
</context>
<context>
    <name>numbrook::DrillWindow</name>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+79"/>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+126"/>
        <source>Multiplicand</source>
        <extracomment>The first factor of the problem, the number of the chosen table. The caption stands left of that number, in the row above the times sign: the school word for a factor, or &quot;1st number&quot;.</extracomment>
        <translation>العدد الأول</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+122"/>
        <source>Multiplier</source>
        <extracomment>The second factor of the problem. The caption stands just before the times sign and that number (&quot;Multiplier X 7&quot;): the school word for a factor, or &quot;2nd number&quot;.</extracomment>
        <translation>العدد الثاني</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Product </source>
        <extracomment>Caption of the box the child types the product into. The help texts name this box.</extracomment>
        <translation>الناتج</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+107"/>
        <source>Answer</source>
        <extracomment>Caption of the box that shows the correct product after a check (the child types into the Product box, not here): a word such as &quot;Solution&quot; or &quot;Correct answer&quot;.</extracomment>
        <translation>الحل</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Score:</source>
        <extracomment>Heading of the score, shown in test mode above four counts.</extracomment>
        <translation>النتيجة:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+303"/>
        <source>Right</source>
        <extracomment>Score caption before the number of right answers; also the name of a happy face.</extracomment>
        <translation>صح</translation>
    </message>
    <message>
        <location line="-300"/>
        <location line="+300"/>
        <source>Wrong</source>
        <extracomment>Score caption before the number of wrong answers; also the name of a sad face.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Total</source>
        <extracomment>Score caption before the number of answers checked.</extracomment>
        <translation>عدد الأسئلة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent</source>
        <extracomment>Score caption before the percentage of right answers (the number is shown without &quot;%&quot;): a noun, such as &quot;Percentage&quot;.</extracomment>
        <translation>النسبة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Mode</source>
        <extracomment>Title of the choice of the order of the problems: &quot;Sequential&quot; or &quot;Random&quot;.</extracomment>
        <translation>اختر الترتيب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Table</source>
        <extracomment>Title of the choice of the times table, 0 to 12.</extracomment>
        <translation>اختر جدول الضرب</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Next Problem</source>
        <extracomment>Button that puts up the next problem. The help and a spoken text name it.</extracomment>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Answer</source>
        <extracomment>Button that checks the typed product and shows the correct one. The help names it.</extracomment>
        <translation>تحقق من الإجابة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Over</source>
        <extracomment>Button that clears the score and the problem. The help names it.</extracomment>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test Me</source>
        <extracomment>Button that starts a test: rounds of twelve problems with the score shown.</extracomment>
        <translation>اختبرني</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Test Me</source>
        <extracomment>Button that ends the test and goes back to practice, the score hidden; the counterpart of &quot;Test Me&quot; beside it.</extracomment>
        <translation>لا تختبرني</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sequential</source>
        <extracomment>The problems of a table in order: 1, 2, 3 ...</extracomment>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <extracomment>The problems of a table in no order.</extracomment>
        <translation>عشوائيًا</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Product</source>
        <extracomment>What a screen reader calls the box the child types the product into.</extracomment>
        <translation>الناتج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>times</source>
        <extracomment>What a screen reader says for the times sign &quot;X&quot; between the two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>ضرب</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="+76"/>
        <source>A new round: press Next Problem for its first problem.</source>
        <extracomment>Spoken. &quot;Next Problem&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>جولة جديدة: اضغط «السؤال التالي» لتحصل على أول سؤال.</translation>
    </message>
    <message>
        <location filename="../src/drill/drillwindow.cpp" line="+188"/>
        <source>Test mode: the score is shown.</source>
        <extracomment>Spoken when &quot;Test Me&quot; is pressed: the score is now on show.</extracomment>
        <translation>وضع الاختبار: النتيجة ظاهرة.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Practice mode: the score is hidden.</source>
        <extracomment>Spoken when &quot;Don&apos;t Test Me&quot; is pressed: back to practice, the score hidden.</extracomment>
        <translation>وضع التدريب: النتيجة مخفية.</translation>
    </message>
    <message>
        <location filename="../src/drill/spokentexts.cpp" line="-53"/>
        <source>%1 times %2</source>
        <extracomment>Spoken problem: %1 and %2 are its two factors, as in &quot;6 times 7&quot;.</extracomment>
        <translation>%1 ضرب %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Right: %1 is %2.</source>
        <extracomment>Spoken after a right answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>صح: %1 يساوي %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong: %1 is %2.</source>
        <extracomment>Spoken after a wrong answer: %1 is the problem (&quot;6 times 7&quot;), %2 its product.</extracomment>
        <translation>خطأ: %1 يساوي %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%n right</source>
        <extracomment>Part of the spoken score: the number of right answers.</extracomment>
        <translation>
            <numerusform>لا إجابة صحيحة</numerusform>
            <numerusform>إجابة صحيحة واحدة</numerusform>
            <numerusform>إجابتان صحيحتان</numerusform>
            <numerusform>%n إجابات صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n wrong</source>
        <extracomment>Part of the spoken score: the number of wrong answers.</extracomment>
        <translation>
            <numerusform>لا إجابة خاطئة</numerusform>
            <numerusform>إجابة خاطئة واحدة</numerusform>
            <numerusform>إجابتان خاطئتان</numerusform>
            <numerusform>%n إجابات خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n total</source>
        <extracomment>Part of the spoken score: the number of answers checked.</extracomment>
        <translation>
            <numerusform>عدد الأسئلة %n</numerusform>
            <numerusform>عدد الأسئلة %n</numerusform>
            <numerusform>عدد الأسئلة %n</numerusform>
            <numerusform>عدد الأسئلة %n</numerusform>
            <numerusform>عدد الأسئلة %n</numerusform>
            <numerusform>عدد الأسئلة %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n percent</source>
        <extracomment>Part of the spoken score: the percentage of right answers.</extracomment>
        <translation>
            <numerusform>النسبة %n بالمئة</numerusform>
            <numerusform>النسبة %n بالمئة</numerusform>
            <numerusform>النسبة %n بالمئة</numerusform>
            <numerusform>النسبة %n بالمئة</numerusform>
            <numerusform>النسبة %n بالمئة</numerusform>
            <numerusform>النسبة %n بالمئة</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score: %1, %2, %3, %4.</source>
        <extracomment>Spoken score in test mode: %1 to %4 are the four counts, said as &quot;3 right&quot;, &quot;1 wrong&quot;, &quot;4 total&quot; and &quot;75 percent&quot;.</extracomment>
        <translation>النتيجة: %1، %2، %3، %4.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>The round is over.</source>
        <translation>انتهت الجولة.</translation>
    </message>
</context>
<context>
    <name>numbrook::HelpWindow</name>
    <message>
        <location filename="../src/info/helpwindow.cpp" line="+20"/>
        <source>Help 1 -- General Information</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 4 Multiplication&quot; of the other help window.</extracomment>
        <translation>المساعدة 1: معلومات عامة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>3. Other software is available at:  </source>
        <extracomment>The maker&apos;s web address follows beside it, on the same line.</extracomment>
        <translation>3. تجد برامج أخرى على:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4. This program was designed by %1</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>4. صمّمت هذا البرنامجَ شركة %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5. Direct all questions to:</source>
        <extracomment>The maker&apos;s name and postal address follow under it.</extracomment>
        <translation>5. أرسل أسئلتك إلى:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>numbrook::MainWindow</name>
    <message>
        <location filename="../src/shell/mainwindow.cpp" line="+30"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <comment>quit the program</comment>
        <extracomment>Menu item that ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>numbrook::MultiplicationHelpWindow</name>
    <message>
        <location filename="../src/info/multiplicationhelpwindow.cpp" line="+16"/>
        <source>Help 4 Multiplication</source>
        <extracomment>Window title: join the number and the name as in the title &quot;Help 1 -- General Information&quot; of the other help window.</extracomment>
        <translation>المساعدة 4: الضرب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mulltiplication Help</source>
        <translation>مساعدة الضرب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. اختر مجموعة الأعداد لمسائل الضرب.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Put the answer in the Product box.</source>
        <extracomment>&quot;Product&quot; is the caption of the box the child types the product into: quote it as the box is captioned. &quot;The answer&quot; is what the child works out, not the box called &quot;Answer&quot;.</extracomment>
        <translation>2. اكتب إجابتك في خانة «الناتج».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <extracomment>&quot;Check Answer&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>3. اضغط زر «تحقق من الإجابة» لترى الحل وتُحدَّث نتيجتك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <extracomment>&quot;Start Over&quot; is the button&apos;s caption: quote it as the button reads.</extracomment>
        <translation>4. اضغط زر «ابدأ من جديد» لتمسح نتيجتك ويعود البرنامج إلى البداية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <comment>close this window</comment>
        <extracomment>Menu item that closes this window only; the program goes on.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>numbrook::TermsWindow</name>
    <message>
        <location filename="../src/shell/termswindow.cpp" line="+46"/>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>يجب أن تقرأ اتفاقية الترخيص قبل أن تتابع.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>I accept terms of the  License.</source>
        <translation>أوافق على شروط الترخيص.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I do not accept terms of the  License.</source>
        <translation>لا أوافق على شروط الترخيص.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>numbrook::WelcomeScreen</name>
    <message>
        <location filename="../src/shell/welcomescreen.cpp" line="+14"/>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>حقوق النشر © %1 %2</translation>
    </message>
</context>
</TS>
