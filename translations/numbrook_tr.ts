<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>dosya bulunamadı</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir dosya değil, klasör</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>bu normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>dosya okunamıyor (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>dosya, koşulların metni olamayacak kadar büyük (%1 bayt)</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>dosyanın sonunun ötesi okunmaya çalışılıyor</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>kullanıcıya ait bir klasör bilinmiyor</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Koşulların kabul edildiği kaydedilemiyor. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>resim eksik</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>resmin boyutu makul değil</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; resmi gösterilemiyor: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>dosya bulunamadı</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>dosya, bir yüz resmi olamayacak kadar büyük</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>dosya bir resim değil</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Beklenmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem bilgisi şu anda kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem Bilgisi...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook evde ve okulda ücretsiz kullanılabilir. Hiçbir türlü garantisi yoktur.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Yazılım Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Devam etmek için Lisans Sözleşmesi&apos;ni okumalısın.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Lisans koşullarını kabul ediyorum.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Lisans koşullarını kabul etmiyorum.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>İleri &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Yardım 4 Çarpma</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Çarpma Yardımı</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Hangi sayılarla çarpma çalışacağını seç.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Cevabını Çarpım kutusuna yaz.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Doğru cevabı görmek ve puanını güncellemek için Kontrol Et düğmesine bas.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Puanını silip her şeye yeniden başlamak için Baştan Başla düğmesine bas.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Çarpılan</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Çarpan</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Çarpım</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Sırayı seç</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Çarpım tablosunu seç</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Sonraki Soru</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Kontrol Et</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Baştan Başla</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Teste Başla</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Testi Bitir</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Sırayla</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Çarpım</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Yeni bir tur: ilk soru için “Sonraki Soru”ya bas.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Test modu: puan görünüyor.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Alıştırma modu: puan gizli.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 çarpı %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Doğru: %1 eşittir %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Yanlış: %1 eşittir %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Puan: %1 doğru, %2 yanlış, toplam %3, yüzde %4.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Tur bitti.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>çarpı</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldin</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>Telif hakkı © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Yardım 1 -- Genel Bilgiler</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Diğer programlar şu adreste:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Bu program Corvanel Associates tarafından tasarlandı</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Bütün sorularını şu adrese gönder:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
