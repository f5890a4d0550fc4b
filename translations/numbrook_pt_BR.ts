<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>o arquivo é grande demais (%1 bytes) para ser o texto dos termos</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>não se conhece nenhuma pasta própria do usuário</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>Não foi possível registrar a aceitação dos termos. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>a imagem está incompleta</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>o tamanho da imagem não é plausível</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>Não foi possível mostrar a imagem &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>o arquivo é grande demais para ser uma imagem de carinha</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>o arquivo não é uma imagem</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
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
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info do sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>O Numbrook é gratuito para usar em casa e na escola. Ele não tem nenhum tipo de garantia.</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de Licença</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Você precisa ler o Contrato de Licença para continuar.</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Aceito os termos da licença.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Não aceito os termos da licença.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>Ajuda 4 Multiplicação</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>Ajuda: Multiplicação</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. Escolha os números para as suas contas de multiplicar.</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. Digite a resposta na caixa Produto.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Clique no botão Conferir para ver a resposta certa e atualizar o seu placar.</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. Clique no botão Recomeçar para zerar o seu placar e começar tudo de novo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>1º fator</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>2º fator</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Por cento</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Escolha a ordem</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>Escolha a tabuada</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Próxima conta</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>Fazer teste</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>Sem teste</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Ao acaso</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>Uma nova rodada: aperte “Próxima conta” para a primeira conta.</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>Modo teste: o placar está à mostra.</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>Modo treino: o placar está escondido.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>Certo: %1 é %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>Errado: %1 é %2.</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>Placar: %1 certas, %2 erradas, %3 no total, %4 por cento.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>A rodada acabou.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>Copyright © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Veja outros programas em:</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. Este programa foi criado pela Corvanel Associates</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Envie as suas dúvidas para:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
