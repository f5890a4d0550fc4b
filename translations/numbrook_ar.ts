<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>لا يمكن قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>الملف أكبر من أن يكون نص الشروط (%1 بايت)</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>محاولة قراءة ما بعد نهاية الملف</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>لا يُعرف مجلد خاص بالمستخدم</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>تعذّر حفظ الموافقة على الشروط. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>الصورة ناقصة</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>حجم الصورة غير معقول</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>تعذّر عرض الصورة &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>الملف أكبر من أن يكون صورة وجه</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>الملف ليس صورة</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;معلومات النظام...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>استخدام Numbrook مجاني في البيت والمدرسة، وهو مقدَّم دون أي ضمان من أي نوع.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>يجب أن تقرأ اتفاقية الترخيص قبل أن تتابع.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>أوافق على شروط الترخيص.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>لا أوافق على شروط الترخيص.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>المساعدة 4: الضرب</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>مساعدة الضرب</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. اختر مجموعة الأعداد لمسائل الضرب.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. اكتب إجابتك في خانة «الناتج».</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. اضغط زر «تحقق من الإجابة» لترى الإجابة الصحيحة وتُحدَّث نتيجتك.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. اضغط زر «ابدأ من جديد» لتمسح نتيجتك ويعود البرنامج إلى البداية.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>العدد الأول</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>العدد الثاني</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>النتيجة:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>صح</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>اختر الطريقة</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>اختر جدول الضرب</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>تحقق من الإجابة</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>اختبرني</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>لا تختبرني</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>جولة جديدة: اضغط «السؤال التالي» لتحصل على أول سؤال.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>وضع الاختبار: النتيجة ظاهرة.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>وضع التدريب: النتيجة مخفية.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ضرب %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>صح: %1 يساوي %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>خطأ: %1 يساوي %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>النتيجة: %1 صح، %2 خطأ، المجموع %3، النسبة %4 بالمئة.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>انتهت الجولة.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ضرب</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>حقوق النشر © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>المساعدة 1: معلومات عامة</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. تجد برامج أخرى على:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. صمّمت هذا البرنامجَ شركة Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. أرسل أسئلتك إلى:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
</TS>
